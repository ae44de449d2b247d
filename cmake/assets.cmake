# Copies text content into the build folder and bakes pictures and sounds from their sources.
#
# RIFT_ASSETS_FROM names another build folder of the same checkout whose baked assets this build uses as they are:
# the sanitizer build takes the plain build's, so the pictures, sounds and the video are baked once. Building this
# build's assets then brings that build's assets up to date.
set(RIFT_ASSETS_FROM "" CACHE PATH "A build folder whose baked assets this build uses instead of baking its own")
if(RIFT_ASSETS_FROM)
  set(assets_link ${CMAKE_BINARY_DIR}/assets)
  if(EXISTS ${assets_link} AND NOT IS_SYMLINK ${assets_link})
    file(REMOVE_RECURSE ${assets_link})  # what this build once baked itself
  endif()
  file(MAKE_DIRECTORY ${RIFT_ASSETS_FROM}/assets)
  file(CREATE_LINK ${RIFT_ASSETS_FROM}/assets ${assets_link} SYMBOLIC)
  add_custom_target(rift_assets COMMAND ${CMAKE_COMMAND} --build ${RIFT_ASSETS_FROM} --target rift_assets
                    COMMENT "Bringing the assets of ${RIFT_ASSETS_FROM} up to date" VERBATIM USES_TERMINAL)
  return()
endif()
add_custom_target(rift_assets)
file(GLOB bake_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/bake_*.cmake)
foreach(script ${bake_scripts})
  include(${script})
endforeach()
