# Bakes the sounds: recipes (assets/Audio/**/NAME.sox) become NAME.wav and scores (NAME.abc) become NAME.ogg,
# at the same path under the build's assets folder.
#
# A recipe holds one sox command a line (the arguments after `sox`); `{out}` is the file the line writes and
# `{1}`, `{2}`... are the files written by earlier lines. The last line's output is the baked sound.
#
# A score is rendered through MIDI with the General MIDI sound font, cut to its loop length (a `% loop: SECONDS`
# line in the score) with the ringing past the loop point folded back onto the start, so the music loops without
# a seam, and normalised to -1 dB.
#
# Every baked sound is checked: a sound that is silent (its loudest sample below -40 dB) or that clips (samples
# held at full scale) fails the bake; a recipe line whose sox call clips more than one sample in a hundred on the
# way is reported as a warning with the file and the line.
#
# Run with -P (BAKE=sound or BAKE=score, IN, OUT) this file bakes one sound.

if(CMAKE_SCRIPT_MODE_FILE)
  function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
    string(REPLACE ";" " " shown "${ARGN}")
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${IN}: `${shown}` failed:\n${error}")
    endif()
    set(run_error "${error}" PARENT_SCOPE)
    set(run_shown "${shown}" PARENT_SCOPE)
  endfunction()

  # Warns when the sox call just run clipped more than 1 % of the samples it wrote to `file`.
  function(check_clipping file what)
    string(REGEX MATCHALL "clipped [0-9]+ samples" clips "${run_error}")
    set(clipped 0)
    foreach(clip IN LISTS clips)
      string(REGEX MATCH "[0-9]+" n "${clip}")
      if(n GREATER clipped)
        set(clipped ${n})
      endif()
    endforeach()
    if(clipped EQUAL 0)
      return()
    endif()
    execute_process(COMMAND soxi -s ${file} OUTPUT_VARIABLE samples OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND soxi -c ${file} OUTPUT_VARIABLE channels OUTPUT_STRIP_TRAILING_WHITESPACE)
    math(EXPR limit "${samples} * ${channels} / 100")
    if(clipped GREATER limit)
      message(WARNING "${IN}: ${what} clips ${clipped} of ${samples} samples; lower its volume:\n${run_shown}")
    endif()
  endfunction()

  # Fails when the finished sound is silent or clips.
  function(check_level file)
    execute_process(COMMAND sox ${file} -n stats ERROR_VARIABLE stats RESULT_VARIABLE result)
    if(NOT stats MATCHES "Pk lev dB +(-?[0-9.inf]+)")
      message(FATAL_ERROR "${IN}: cannot read the level of the baked sound")
    endif()
    set(peak ${CMAKE_MATCH_1})
    if(peak MATCHES "inf" OR peak LESS -40)
      message(FATAL_ERROR "${IN}: the baked sound is silent (peak ${peak} dB)")
    endif()
    # sox writes large counts as "5.14k".
    string(REGEX MATCH "Pk count +([0-9.]+)(k?)" count "${stats}")
    set(at_peak ${CMAKE_MATCH_1})
    set(shown ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
    if(CMAKE_MATCH_2)
      set(at_peak 1000)
    endif()
    if(peak GREATER -0.1 AND at_peak GREATER 2)
      message(FATAL_ERROR "${IN}: the baked sound clips (${shown} samples at full scale); end the recipe with gain -n")
    endif()
  endfunction()

  get_filename_component(out_dir ${OUT} DIRECTORY)
  get_filename_component(stem ${OUT} NAME_WE)
  set(work ${out_dir}/.${stem}.work)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})

  if(BAKE STREQUAL "sound")
    file(STRINGS ${IN} lines)
    set(stage 0)
    set(outputs "")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line STREQUAL "" OR line MATCHES "^#")
        continue()
      endif()
      math(EXPR stage "${stage} + 1")
      set(stage_out ${work}/${stage}.wav)
      string(REPLACE "{out}" "${stage_out}" line "${line}")
      set(i 0)
      foreach(earlier IN LISTS outputs)
        math(EXPR i "${i} + 1")
        string(REPLACE "{${i}}" "${earlier}" line "${line}")
      endforeach()
      separate_arguments(args UNIX_COMMAND "${line}")
      run(sox ${args})
      check_clipping(${stage_out} "line ${stage}")
      list(APPEND outputs ${stage_out})
    endforeach()
    if(stage EQUAL 0)
      message(FATAL_ERROR "${IN}: the recipe has no command")
    endif()
    file(COPY_FILE ${work}/${stage}.wav ${OUT})
    check_level(${OUT})
  elseif(BAKE STREQUAL "score")
    file(STRINGS ${IN} loop_line REGEX "^% loop: *[0-9.]+")
    if(NOT loop_line MATCHES "([0-9.]+)")
      message(FATAL_ERROR "${IN}: the score needs a `% loop: SECONDS` line")
    endif()
    set(loop ${CMAKE_MATCH_1})
    run(abc2midi ${IN} -o ${work}/score.mid)
    run(fluidsynth -ni -q -g 0.5 -r 44100 -F ${work}/render.wav /usr/share/sounds/sf2/FluidR3_GM.sf2 ${work}/score.mid)
    run(sox ${work}/render.wav ${work}/body.wav trim 0 ${loop})
    run(sox ${work}/render.wav ${work}/tail.wav trim ${loop})
    file(SIZE ${work}/tail.wav tail_size)
    if(tail_size GREATER 44)
      run(sox -m -v 1 ${work}/body.wav -v 1 ${work}/tail.wav ${work}/looped.wav)
    else()
      file(COPY_FILE ${work}/body.wav ${work}/looped.wav)
    endif()
    run(sox ${work}/looped.wav -C 6 ${OUT} gain -n -1)
    check_level(${OUT})
  else()
    message(FATAL_ERROR "BAKE must be sound or score")
  endif()
  file(REMOVE_RECURSE ${work})
  return()
endif()

file(GLOB_RECURSE rift_sound_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/Audio/*.sox ${CMAKE_SOURCE_DIR}/assets/Audio/*.abc)
set(rift_sound_outputs "")
foreach(source IN LISTS rift_sound_sources)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${source})
  if(source MATCHES "\\.sox$")
    string(REGEX REPLACE "\\.sox$" ".wav" rel_out ${rel})
    set(kind sound)
  else()
    string(REGEX REPLACE "\\.abc$" ".ogg" rel_out ${rel})
    set(kind score)
  endif()
  set(output ${CMAKE_BINARY_DIR}/assets/${rel_out})
  get_filename_component(output_dir ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND ${CMAKE_COMMAND} -DBAKE=${kind} -DIN=${source} -DOUT=${output} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${source} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Baking ${rel_out}"
    VERBATIM)
  list(APPEND rift_sound_outputs ${output})
endforeach()
add_custom_target(rift_audio DEPENDS ${rift_sound_outputs})
add_dependencies(rift_assets rift_audio)
