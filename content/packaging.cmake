# The packaged content of the read-only data folder, built by rez2pack from content/: call
# bingo_package_content(<data folder> DEPENDS <targets that make its inputs>) once from
# content/CMakeLists.txt. It runs `rez2pack pack` once the tool, the code modules (targets of
# src/delivery) and the DEPENDS targets are built, and again whenever content/bundles.json, a
# configuration table, a layout, a sprite or a module changes.
set(BINGO_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

function(bingo_package_content data_dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(content ${BINGO_PACKAGING_DIR})
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS
    ${content}/bundles.json ${content}/settings.json
    ${content}/launcher/*.csv ${content}/tables/*.csv ${content}/layouts/*.json ${content}/art/*.svg)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/packaged-content.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND $<TARGET_FILE:rez2pack> pack --settings ${content}/settings.json --content ${content}
            --out ${data_dir} --module Boot=$<TARGET_FILE:bingo_module_Boot>
            --module Game=$<TARGET_FILE:bingo_module_Game>
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS rez2pack bingo_module_Boot bingo_module_Game ${inputs} ${ARG_DEPENDS}
    COMMENT "data: packaged content (rez2pack pack)" VERBATIM)
  add_custom_target(packaged_content ALL DEPENDS ${stamp})
  if(ARG_DEPENDS)
    add_dependencies(packaged_content ${ARG_DEPENDS})
  endif()
endfunction()
