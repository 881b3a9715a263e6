# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

# Renders every picture of pictures.json with quorvel-render:
#   cmake -DRENDER=<quorvel-render> -DTOOLS=<this directory> -P RenderPictures.cmake
file(READ ${TOOLS}/pictures.json manifest)
string(JSON count LENGTH "${manifest}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON picture GET "${manifest}" ${index} picture)
  string(JSON document GET "${manifest}" ${index} document)
  string(JSON settings GET "${manifest}" ${index} set)
  string(JSON setting_count LENGTH "${settings}")
  set(arguments)
  string(JSON theme ERROR_VARIABLE no_theme GET "${manifest}" ${index} theme)
  if(NOT no_theme)
    list(APPEND arguments --theme "${theme}")
  endif()
  if(setting_count GREATER 0)
    math(EXPR last_setting "${setting_count} - 1")
    foreach(k RANGE ${last_setting})
      string(JSON setting GET "${settings}" ${k})
      list(APPEND arguments --set "${setting}")
    endforeach()
  endif()
  execute_process(COMMAND ${RENDER} ${TOOLS}/${document} ${arguments} -o ${TOOLS}/${picture}
    COMMAND_ERROR_IS_FATAL ANY)
  message(STATUS "Rendered tools/${picture}")
endforeach()
