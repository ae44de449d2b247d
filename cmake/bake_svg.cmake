# Pictures are drawn as SVG (assets/**/NAME.svg) and baked to NAME.png at the same path under build/assets,
# one command a file, so that changing one picture bakes only that one. The SVG's own width and height set the
# picture's pixel size.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE rift_svg_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*.svg)
set(rift_svg_outputs)
foreach(rel ${rift_svg_sources})
  string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
  set(src ${CMAKE_SOURCE_DIR}/assets/${rel})
  set(out ${CMAKE_BINARY_DIR}/assets/${rel_png})
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${RSVG_CONVERT} --format=png --output=${out} ${src}
    DEPENDS ${src}
    COMMENT "Baking ${rel}"
    VERBATIM)
  list(APPEND rift_svg_outputs ${out})
endforeach()
add_custom_target(rift_pictures DEPENDS ${rift_svg_outputs})
add_dependencies(rift_assets rift_pictures)
