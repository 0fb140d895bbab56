# The same warnings on every compiler we build with. The presets and CI
# make them errors (PIMBLE_WERROR); a plain build leaves them warnings, so
# a compiler's false positive at another optimisation level cannot stop it.
add_library(pimble_warnings INTERFACE)
target_compile_options(pimble_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wconversion
  -Wimplicit-fallthrough $<$<BOOL:${PIMBLE_WERROR}>:-Werror>)

# The fuzz build instruments every library of the project for coverage
# feedback and the sanitizers, so a target explores the game's code as well
# as the engine's; the targets add libFuzzer's driver at their link. Clang
# 14 cannot assemble coroutine code built with coverage and UBSan's vptr
# and function checks, so those two checks stay off.
if(PIMBLE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr,function
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=fuzzer-no-link,address,undefined)
endif()

if(PIMBLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Components and engine services register themselves from static
# initialisers, which a plain archive link would drop: executables take
# every object file of our libraries, and the libraries for their usage
# requirements.
function(pimble_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  foreach(lib ${ARGN})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${lib}>)
  endforeach()
endfunction()
