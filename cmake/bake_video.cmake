# Bakes the videos: a recipe assets/Video/NAME.ffmpeg holds the ffmpeg arguments (one call, over as many lines as
# reads well) and becomes NAME.webm under the build's assets folder. In a recipe `{out}` is the video written,
# `{Some/Path.png}` is a picture baked from assets/Some/Path.svg by the picture baker, and `{Some/Path.svg}` is an
# SVG that only the video uses, rendered here at its own size.
#
# Also bakes the small clip the tests play (build/test-media/counter.webm).
#
# Run with -P (IN, OUT, ROOT, BUILD) this file bakes one video.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ ${IN} text)
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  string(REGEX REPLACE "[\r\n]+" " " text "${text}")
  string(REGEX MATCHALL "{[^}]+}" refs "${text}")
  foreach(ref IN LISTS refs)
    string(REGEX REPLACE "^{(.*)}$" "\\1" path "${ref}")
    if(path STREQUAL "out")
      set(file ${OUT})
    elseif(path MATCHES "\\.svg$")
      string(REGEX REPLACE "\\.svg$" ".png" png ${path})
      set(file ${BUILD}/video-src/${png})
    else()
      set(file ${BUILD}/assets/${path})
    endif()
    string(REPLACE "${ref}" "${file}" text "${text}")
  endforeach()
  separate_arguments(args UNIX_COMMAND "${text}")
  execute_process(COMMAND ffmpeg -hide_banner -loglevel error -y ${args} RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${IN}: ffmpeg failed:\n${error}")
  endif()
  return()
endif()

find_program(RIFT_RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB rift_video_recipes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Video/*.ffmpeg)
set(rift_video_outputs "")
foreach(recipe IN LISTS rift_video_recipes)
  get_filename_component(name ${recipe} NAME_WE)
  set(output ${CMAKE_BINARY_DIR}/assets/Video/${name}.webm)
  # What the recipe reads, so that changing a picture re-bakes the video.
  file(STRINGS ${recipe} recipe_lines)
  string(REGEX MATCHALL "{[^}]+}" refs "${recipe_lines}")
  set(inputs "")
  foreach(ref IN LISTS refs)
    string(REGEX REPLACE "^{(.*)}$" "\\1" path "${ref}")
    if(path STREQUAL "out")
      continue()
    elseif(path MATCHES "\\.svg$")
      string(REGEX REPLACE "\\.svg$" ".png" png ${path})
      set(picture ${CMAKE_BINARY_DIR}/video-src/${png})
      get_filename_component(picture_dir ${picture} DIRECTORY)
      add_custom_command(OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${picture_dir}
        COMMAND ${RIFT_RSVG_CONVERT} --format=png --output=${picture} ${CMAKE_SOURCE_DIR}/assets/${path}
        DEPENDS ${CMAKE_SOURCE_DIR}/assets/${path}
        COMMENT "Rendering ${path} for a video"
        VERBATIM)
      list(APPEND inputs ${picture})
    else()
      list(APPEND inputs ${CMAKE_BINARY_DIR}/assets/${path})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES inputs)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets/Video
    COMMAND ${CMAKE_COMMAND} -DIN=${recipe} -DOUT=${output} -DBUILD=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${recipe} ${inputs} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Baking Video/${name}.webm"
    VERBATIM)
  list(APPEND rift_video_outputs ${output})
endforeach()

# Ten numbered frames a second for one second; each frame's picture differs from the last.
set(rift_test_video ${CMAKE_BINARY_DIR}/test-media/counter.webm)
add_custom_command(
  OUTPUT ${rift_test_video}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/test-media
  COMMAND ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=64x48:rate=10:duration=1
          -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -pix_fmt yuv420p ${rift_test_video}
  COMMENT "Baking the test video"
  VERBATIM)
list(APPEND rift_video_outputs ${rift_test_video})

add_custom_target(rift_video DEPENDS ${rift_video_outputs})
add_dependencies(rift_assets rift_video)
