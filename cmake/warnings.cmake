# Warnings are errors on every compiler we build with.
add_library(pimble_warnings INTERFACE)
target_compile_options(pimble_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wconversion
  -Wimplicit-fallthrough -Werror)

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
