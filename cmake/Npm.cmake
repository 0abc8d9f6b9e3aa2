set(TAVREL_NODE_MODULES ${PROJECT_SOURCE_DIR}/node_modules)

if(NOT EXISTS ${TAVREL_NODE_MODULES}/.package-lock.json)
    message(FATAL_ERROR "The npm packages are missing: run scripts/setup, or npm ci")
endif()
