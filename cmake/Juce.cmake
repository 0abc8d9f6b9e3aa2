# JUCE compiles its modules into every target that links them. Here they are compiled once, into tavrel_juce.

# Its package is only sources and CMake, so a cross-build uses this system's.
if(CMAKE_CROSSCOMPILING)
    file(GLOB juce_package /usr/lib/*/cmake/JUCE-*)
endif()
find_package(JUCE 7.0.5 CONFIG REQUIRED PATHS ${juce_package} NO_CMAKE_FIND_ROOT_PATH)

set(TAVREL_JUCE_MODULES
    juce_audio_basics juce_audio_devices juce_audio_formats juce_audio_processors juce_audio_utils juce_core
    juce_cryptography juce_data_structures juce_dsp juce_events juce_graphics juce_gui_basics juce_gui_extra)

add_library(tavrel_juce STATIC)

foreach(module IN LISTS TAVREL_JUCE_MODULES)
    get_target_property(module_sources ${module} INTERFACE_SOURCES)
    set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "" SYSTEM ON)
    target_sources(tavrel_juce PRIVATE ${module_sources})
    target_link_libraries(tavrel_juce PUBLIC ${module})
endforeach()

target_include_directories(tavrel_juce SYSTEM PUBLIC ${JUCE_MODULES_DIR})
target_compile_options(tavrel_juce PRIVATE -w)
# A finding in JUCE stops the tests too, unless the sanitizer's list of suppressions names it.
if(TAVREL_SANITIZE)
    target_compile_options(tavrel_juce PRIVATE -fsanitize-recover=all)
endif()
target_compile_definitions(tavrel_juce PUBLIC
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODAL_LOOPS_PERMITTED=1 # only so that tests can run the message loop for a moment
    JUCE_USE_CURL=0
    JUCE_USE_MP3AUDIOFORMAT=1
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

# Debian's JUCE comes without its bundled codecs.
if(WIN32)
    include(cmake/windows/Codecs.cmake)
    target_link_libraries(tavrel_juce PUBLIC tavrel_codecs)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(codecs REQUIRED IMPORTED_TARGET flac vorbis vorbisenc vorbisfile ogg zlib libpng libjpeg)
    target_link_libraries(tavrel_juce PUBLIC PkgConfig::codecs)
endif()

set(TAVREL_JUCE_HEADERS
    <juce_audio_formats/juce_audio_formats.h>
    <juce_audio_processors/juce_audio_processors.h>
    <juce_cryptography/juce_cryptography.h>)
