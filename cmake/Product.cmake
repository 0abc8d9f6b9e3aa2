# The product's identity and addresses. The code reads them from platform/Product.h; the version is the project's.

set(TAVREL_VENDOR "Quentari")

# Hosts know the plug-in by these two codes: changing either makes it a different plug-in in every saved project.
set(TAVREL_MANUFACTURER_CODE "Qntr")
set(TAVREL_PLUGIN_CODE "Tvl2")

set(TAVREL_VENDOR_URL "https://quentari.example" CACHE STRING "The maker's web address, reported to hosts")
set(TAVREL_WEB_DOMAIN "tavrel.example" CACHE STRING "Domain of the web site with the download and help pages")
set(TAVREL_SERVICE_URL "https://${TAVREL_WEB_DOMAIN}" CACHE STRING "Built-in base address of the web service")
set(TAVREL_SCRAMBLE_KEY "5b1ec7a2d4936f08e3b9407d2ac6815f" CACHE STRING
    "The 16 bytes, in hexadecimal, that scramble credentials.dat")

string(LENGTH "${TAVREL_SCRAMBLE_KEY}" key_length)
if(NOT key_length EQUAL 32 OR NOT TAVREL_SCRAMBLE_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "TAVREL_SCRAMBLE_KEY must be 32 hexadecimal digits")
endif()
string(REGEX REPLACE "(..)" "0x\\1, " TAVREL_SCRAMBLE_KEY_BYTES "${TAVREL_SCRAMBLE_KEY}")

configure_file(source/platform/Product.h.in generated/platform/Product.h @ONLY)
