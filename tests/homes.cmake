# Run by CTest around every run of the tests, with the environment of
# whoever runs them. MODE=setup gives each test named in TESTS an empty home
# with XDG folders under HOMES, and notes what the real profile and caches
# of the program hold; MODE=check fails when a run changed any of it.
cmake_minimum_required(VERSION 3.25)

set(real_cache $ENV{XDG_CACHE_HOME})
if(NOT real_cache)
  set(real_cache $ENV{HOME}/.cache)
endif()
set(real_config $ENV{XDG_CONFIG_HOME})
if(NOT real_config)
  set(real_config $ENV{HOME}/.config)
endif()

# Each file of the profiles and caches below, with its size and time.
function(real_files out)
  set(lines "")
  # The program's folders, those of the test programs ("Tarvel Tests") and
  # Qt's file dialogs' state.
  foreach(place "${real_cache}/Local AppWizard-Generated Applications" "${real_config}/Local AppWizard-Generated Applications"
                "${real_cache}/Tarvel Tests" "${real_config}/Tarvel Tests" "${real_config}/QtProject.conf")
    if(IS_DIRECTORY "${place}")
      file(GLOB_RECURSE files LIST_DIRECTORIES true "${place}/*")
      list(PREPEND files "${place}")
    elseif(EXISTS "${place}")
      set(files "${place}")
    else()
      set(files "")
    endif()
    foreach(file IN LISTS files)
      file(TIMESTAMP "${file}" time "%s")
      set(size "")
      if(NOT IS_DIRECTORY "${file}")
        file(SIZE "${file}" size)
      endif()
      string(APPEND lines "${file} ${size} ${time}\n")
    endforeach()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

real_files(now)
if(MODE STREQUAL "setup")
  file(REMOVE_RECURSE "${HOMES}")
  foreach(test IN LISTS TESTS)
    file(MAKE_DIRECTORY "${HOMES}/${test}/.cache" "${HOMES}/${test}/.config" "${HOMES}/${test}/.local/share"
         "${HOMES}/${test}/runtime")
    file(CHMOD "${HOMES}/${test}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  endforeach()
  file(WRITE "${HOMES}/real-files" "${now}")
else()
  file(READ "${HOMES}/real-files" before)
  if(NOT before STREQUAL now)
    message(FATAL_ERROR "The tests changed the program's real profile or caches.\nBefore:\n${before}\nAfter:\n${now}")
  endif()
  message(STATUS "the program's real profile and caches are as they were")
endif()
