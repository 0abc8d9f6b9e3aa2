#pragma once

// The C library's own allocation functions, for a program that replaces the public ones and hands the calls on.

#include <cstddef>

// Visible, so that the calls of the C++ library's operator new and delete come to the replacements too.
#define REPLACEMENT extern "C" __attribute__ ((visibility ("default")))

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);
}
