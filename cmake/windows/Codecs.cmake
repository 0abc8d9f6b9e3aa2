# The static codec libraries for Windows, which take about a minute to build and are then kept in the user's cache.

set(codecs_script ${PROJECT_SOURCE_DIR}/scripts/windows-codecs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${codecs_script})
execute_process(COMMAND ${codecs_script}
    OUTPUT_VARIABLE codecs_folder OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

add_library(tavrel_codecs INTERFACE)
target_compile_definitions(tavrel_codecs INTERFACE FLAC__NO_DLL)
target_include_directories(tavrel_codecs SYSTEM INTERFACE ${codecs_folder}/include)
target_link_directories(tavrel_codecs INTERFACE ${codecs_folder}/lib)
target_link_libraries(tavrel_codecs INTERFACE FLAC vorbisenc vorbisfile vorbis ogg png16 jpeg z ssp)
