# Finds JUCE and says which one. Needs no compiler, so that a test can configure it alone.

# JUCE 8 does not build with MinGW, which the Windows build uses. JUCE's package is only sources and CMake, so a
# cross-build for Windows uses this system's, and that one alone: find_package looks beside each bin on PATH and under
# /usr/local before any PATHS, where a JUCE 8 installed by default would win. JUCE_DIR in the cache still names another.
set(tavrel_for_windows FALSE)
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(tavrel_for_windows TRUE)
endif()
if(tavrel_for_windows AND CMAKE_CROSSCOMPILING)
    file(GLOB juce_package /usr/lib/*/cmake/JUCE-*)
    set(juce_only_there NO_DEFAULT_PATH)
endif()
# No version is asked for: JUCE's package accepts only its own exact version, and would pass over one on
# CMAKE_PREFIX_PATH for the system's. JUCE_DIR in the cache names the one found.
find_package(JUCE CONFIG REQUIRED PATHS ${juce_package} ${juce_only_there} NO_CMAKE_FIND_ROOT_PATH)

set(TAVREL_JUCE_OLDEST 7.0.5)
if(JUCE_VERSION VERSION_LESS TAVREL_JUCE_OLDEST)
    message(FATAL_ERROR "Tavrel needs JUCE ${TAVREL_JUCE_OLDEST} or later, but ${JUCE_DIR} is JUCE ${JUCE_VERSION}. "
                        "Name a newer one with -DCMAKE_PREFIX_PATH=<its prefix> in a fresh build folder.")
endif()
if(tavrel_for_windows AND JUCE_VERSION VERSION_GREATER_EQUAL 8)
    message(FATAL_ERROR "The Windows build needs JUCE 7, as JUCE 8 does not build with MinGW, but ${JUCE_DIR} is "
                        "JUCE ${JUCE_VERSION}. Install Debian's juce-modules-source, or name a JUCE 7 with "
                        "-DJUCE_DIR=<its lib/cmake/JUCE-7.x folder> in a fresh build folder.")
endif()
message(STATUS "JUCE ${JUCE_VERSION} from ${JUCE_DIR}")
