# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

include(GNUInstallDirs)

# Under Qt's own prefix the QML module and the Designer plugin go where Qt
# looks for them. Under any other prefix they go to lib/qt6/qml and
# lib/qt6/plugins, which QML_IMPORT_PATH and QT_PLUGIN_PATH then name.
if(CMAKE_INSTALL_PREFIX STREQUAL QT6_INSTALL_PREFIX)
  set(qml_dir ${QT6_INSTALL_QML})
  set(plugin_dir ${QT6_INSTALL_PLUGINS})
else()
  set(qml_dir lib/qt6/qml)
  set(plugin_dir lib/qt6/plugins)
endif()
set(QUORVEL_QML_INSTALL_DIR ${qml_dir} CACHE STRING "Where the QML module's folder goes, relative to the prefix")
set(QUORVEL_PLUGIN_INSTALL_DIR ${plugin_dir} CACHE STRING "Where Qt plugins go, relative to the prefix")

# The RUNPATH that a binary installed to <dir> (relative to the prefix) needs
# to load the shared libQuorvel: none when the library goes where the loader
# looks anyway, as under /usr, else the way from the binary to the library,
# so that the installed tree works wherever it is moved.
function(quorvel_library_runpath variable dir)
  set(system_dirs ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES} ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
  if(NOT BUILD_SHARED_LIBS OR CMAKE_INSTALL_FULL_LIBDIR IN_LIST system_dirs)
    set(${variable} "" PARENT_SCOPE)
    return()
  endif()
  file(RELATIVE_PATH path /prefix/${dir} /prefix/${CMAKE_INSTALL_LIBDIR})
  set(${variable} "$ORIGIN/${path}" PARENT_SCOPE)
endfunction()
