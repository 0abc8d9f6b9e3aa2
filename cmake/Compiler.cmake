set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Everything may end up in the plug-in, which shares its process with other copies of JUCE.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# A single unique symbol, which GCC makes of an inline variable, would keep the module loaded once a host unloads it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT WIN32)
    add_compile_options(-fno-gnu-unique)
endif()

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

set(TAVREL_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TAVREL_SANITIZE)
    set(CMAKE_C_FLAGS_DEBUG "-O1 -g1")
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")
    add_compile_options(-fsanitize=${TAVREL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TAVREL_SANITIZE})

    # JUCE loads Xlib at run time and unloads it at exit, and with it the roots of what Xlib keeps for the whole
    # process, which the leak checker would then report. Linked in, Xlib stays loaded until the check has run.
    if(TAVREL_SANITIZE MATCHES address AND NOT WIN32)
        add_link_options(LINKER:--push-state,--no-as-needed -lX11 LINKER:--pop-state)
    endif()
endif()

find_program(TAVREL_CCACHE ccache)
if(TAVREL_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
        ${TAVREL_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
    # Lets ccache see that a precompiled header is in use.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endif()

add_library(tavrel_warnings INTERFACE)
target_compile_options(tavrel_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wfloat-conversion -Wnon-virtual-dtor -Woverloaded-virtual
    -Wsuggest-override -Wmissing-declarations -Wno-missing-field-initializers -Werror
    -Wno-dangling-pointer) # GCC 12 sees one in every juce::ListenerList::call
if(TAVREL_SANITIZE)
    # The sanitizers' checks mislead GCC into seeing uninitialised values; the optimised build still looks for them.
    target_compile_options(tavrel_warnings INTERFACE -Wno-maybe-uninitialized)
endif()

if(WIN32)
    set(TAVREL_OTHER_SYSTEM linux)
else()
    set(TAVREL_OTHER_SYSTEM windows)
endif()

# Lists the .cpp files below the given folders, less those in a folder named after the other operating system.
function(tavrel_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    list(FILTER files EXCLUDE REGEX "(^|/)${TAVREL_OTHER_SYSTEM}/")
    set(${result} ${files} PARENT_SCOPE)
endfunction()
