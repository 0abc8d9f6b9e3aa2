# Signalsmith Stretch is packaged only as WebAssembly inside a JavaScript file. This translates it to C and builds it
# as tavrel_stretch, which source/audio/render/Stretcher.cpp alone may use.

find_program(TAVREL_WASM2C wasm2c REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_path(TAVREL_WASM_RUNTIME wasm-rt-impl.c PATHS /usr/src/wasm2c REQUIRED NO_CMAKE_FIND_ROOT_PATH)

block()
    set(package ${TAVREL_NODE_MODULES}/signalsmith-stretch/SignalsmithStretch.mjs)
    set(folder ${PROJECT_BINARY_DIR}/stretch)

    # "AGFzbQ" is how every WebAssembly module begins in base64.
    add_custom_command(
        OUTPUT ${folder}/stretch-module.c ${folder}/stretch-module.h
        COMMAND grep -oE "AGFzbQ[A-Za-z0-9+/=]+" ${package} | base64 --decode > stretch-module.wasm
        COMMAND ${TAVREL_WASM2C} stretch-module.wasm --module-name stretch --output stretch-module.c
        DEPENDS ${package}
        WORKING_DIRECTORY ${folder}
        COMMENT "Translating Signalsmith Stretch to C"
        VERBATIM)

    # Left alone, the runtime jumps through one global buffer on a trap and never checks what calloc returns.
    file(CONFIGURE OUTPUT ${folder}/stretch-hooks.h CONTENT [[
#include <stdlib.h>
void tavrelStretchTrap (int code);
void* tavrelStretchAllocate (size_t count, size_t size);
#define WASM_RT_TRAP_HANDLER tavrelStretchTrap
#define calloc tavrelStretchAllocate
]])

    if(WIN32)
        file(CONFIGURE OUTPUT ${folder}/windows/alloca.h CONTENT "#include <malloc.h>\n")
    endif()

    add_library(tavrel_stretch STATIC ${folder}/stretch-module.c ${TAVREL_WASM_RUNTIME}/wasm-rt-impl.c)
    target_include_directories(tavrel_stretch SYSTEM PUBLIC ${folder} ${TAVREL_WASM_RUNTIME} PRIVATE ${folder}/windows)

    # A plug-in must not take over its host's signal handlers, and the depth count is one global for all threads.
    target_compile_definitions(tavrel_stretch PRIVATE WASM_RT_MEMCHECK_SIGNAL_HANDLER=0 WASM_RT_USE_STACK_DEPTH_COUNT=0)

    # The hooks throw through this code. It checks its own bounds, so sanitizers would only slow it down. Nothing reads
    # errno after its square roots, which then become single instructions with the same results.
    target_compile_options(tavrel_stretch PRIVATE
        -include ${folder}/stretch-hooks.h -fexceptions -O3 -g0 -fno-sanitize=all -fno-math-errno -w)
endblock()
