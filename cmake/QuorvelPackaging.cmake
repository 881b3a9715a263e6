# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

# Debian packages, one for each way the display is used:
#   cpack --preset package      (see the package preset)
# They are built from a shared library installed under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <quorvel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Seven-segment LED display for Qt 6")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
# Each package's library dependencies, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own library is not installed yet: dpkg-shlibdeps finds it in the build,
# and the packages that need it name libquorvel0 through their components.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/control)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_COMPONENTS_ALL runtime dev)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "The display widget's shared library")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libquorvel${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_GENERATE_SHLIBS ON)

set(CPACK_COMPONENT_DEV_DESCRIPTION
  "Headers, CMake package, pkg-config file and the quorvel-render tool of the display widget")
set(CPACK_COMPONENT_DEV_DEPENDS runtime)
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libquorvel-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "qt6-base-dev (>= 6.4)")

if(TARGET QuorvelDesignerPlugin)
  list(APPEND CPACK_COMPONENTS_ALL designer)
  set(CPACK_COMPONENT_DESIGNER_DESCRIPTION "Qt Designer plugin placing the display in forms")
  set(CPACK_COMPONENT_DESIGNER_DEPENDS runtime)
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME quorvel-designer-plugin)
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
endif()

if(TARGET QuorvelQuick)
  list(APPEND CPACK_COMPONENTS_ALL qml)
  set(CPACK_COMPONENT_QML_DESCRIPTION "Qt Quick module Quorvel: the display in QML")
  set(CPACK_DEBIAN_QML_PACKAGE_NAME qml6-module-quorvel)
  set(CPACK_DEBIAN_QML_PACKAGE_DEPENDS "qml6-module-qtquick")
endif()

if(TARGET QuorvelPython)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_COMPONENT_PYTHON_DESCRIPTION "Python module Quorvel: the display in PyQt6 programs")
  set(CPACK_COMPONENT_PYTHON_DEPENDS runtime)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-quorvel)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3-pyqt6 (>= 6.4)")
endif()

include(CPack)
