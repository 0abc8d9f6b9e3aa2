# JUCE compiles its modules into every target that links them. Here they are compiled once, into tavrel_juce.

include(cmake/JuceChoice.cmake)

set(TAVREL_JUCE_MODULES
    juce_audio_basics juce_audio_devices juce_audio_formats juce_audio_processors juce_audio_utils juce_core
    juce_cryptography juce_data_structures juce_dsp juce_events juce_graphics juce_gui_basics juce_gui_extra)

# From JUCE 8.0.11 the plug-in formats' windowless code, and the VST3 headers with it, are a module of their own.
if(TARGET juce_audio_processors_headless)
    set(TAVREL_JUCE_HEADLESS juce_audio_processors_headless)
    list(APPEND TAVREL_JUCE_MODULES ${TAVREL_JUCE_HEADLESS})
    set(TAVREL_VST3_HEADERS ${JUCE_MODULES_DIR}/juce_audio_processors_headless/format_types)
else()
    set(TAVREL_VST3_HEADERS ${JUCE_MODULES_DIR}/juce_audio_processors/format_types)
endif()

# JUCE from its own repository compiles its copies of the codecs; Debian's comes without them. Either way the
# system's are used, as one set that the system keeps up to date.
add_library(tavrel_juce_codecs INTERFACE)
target_compile_definitions(tavrel_juce_codecs INTERFACE
    JUCE_INCLUDE_FLAC_CODE=0
    JUCE_INCLUDE_JPEGLIB_CODE=0
    JUCE_INCLUDE_OGGVORBIS_CODE=0
    JUCE_INCLUDE_PNGLIB_CODE=0
    JUCE_INCLUDE_ZLIB_CODE=0)
if(WIN32)
    include(cmake/windows/Codecs.cmake)
    target_link_libraries(tavrel_juce_codecs INTERFACE tavrel_codecs)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(codecs REQUIRED IMPORTED_TARGET flac vorbis vorbisenc vorbisfile ogg zlib libpng libjpeg)
    target_link_libraries(tavrel_juce_codecs INTERFACE PkgConfig::codecs)
endif()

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
target_link_libraries(tavrel_juce PUBLIC tavrel_juce_codecs)

set(TAVREL_JUCE_HEADERS
    <juce_audio_formats/juce_audio_formats.h>
    <juce_audio_processors/juce_audio_processors.h>
    <juce_cryptography/juce_cryptography.h>)
