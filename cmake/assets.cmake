# Copies text content into the build folder and bakes pictures and sounds from their sources.
add_custom_target(rift_assets)
file(GLOB bake_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/bake_*.cmake)
foreach(script ${bake_scripts})
  include(${script})
endforeach()
