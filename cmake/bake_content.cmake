# Text content (scenes, templates, clips, tables, shaders, materials, fonts) is copied as it is into build/assets, file by file,
# so that changing one file copies only that one.
file(GLOB_RECURSE rift_content_sources CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/assets
  ${CMAKE_SOURCE_DIR}/assets/*.yaml ${CMAKE_SOURCE_DIR}/assets/*.json ${CMAKE_SOURCE_DIR}/assets/*.txt
  ${CMAKE_SOURCE_DIR}/assets/*.xml ${CMAKE_SOURCE_DIR}/assets/*.ttf
  ${CMAKE_SOURCE_DIR}/assets/*.vert ${CMAKE_SOURCE_DIR}/assets/*.frag ${CMAKE_SOURCE_DIR}/assets/*.mat)
set(rift_content_outputs)
foreach(rel ${rift_content_sources})
  set(src ${CMAKE_SOURCE_DIR}/assets/${rel})
  set(out ${CMAKE_BINARY_DIR}/assets/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
    DEPENDS ${src}
    COMMENT "Copying ${rel}"
    VERBATIM)
  list(APPEND rift_content_outputs ${out})
endforeach()
add_custom_target(rift_content DEPENDS ${rift_content_outputs})
add_dependencies(rift_assets rift_content)
