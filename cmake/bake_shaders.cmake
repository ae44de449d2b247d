# Shaders (assets/Shaders/NAME.vert and NAME.frag) and materials (NAME.mat) are copied as they are into
# build/assets, file by file.
file(GLOB_RECURSE rift_shader_sources CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/assets
  ${CMAKE_SOURCE_DIR}/assets/*.vert ${CMAKE_SOURCE_DIR}/assets/*.frag ${CMAKE_SOURCE_DIR}/assets/*.mat)
set(rift_shader_outputs)
foreach(rel ${rift_shader_sources})
  set(src ${CMAKE_SOURCE_DIR}/assets/${rel})
  set(out ${CMAKE_BINARY_DIR}/assets/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
    DEPENDS ${src}
    COMMENT "Copying ${rel}"
    VERBATIM)
  list(APPEND rift_shader_outputs ${out})
endforeach()
add_custom_target(rift_shaders DEPENDS ${rift_shader_outputs})
add_dependencies(rift_assets rift_shaders)
