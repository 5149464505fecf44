# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all): the C
# library's bounds-checked variants of the string and memory functions, a stack protector in
# every function with an array or an address-taken local, an error for a printf-style call whose
# format is not a literal and has no arguments, the processor's checks on indirect branches where
# it has them, and the relocations resolved at start-up so that their table becomes read-only.
# Position-independent executables, the remaining one, are already the compiler's default there.

# The checked variants are chosen from object sizes the optimiser works out; unoptimised, the
# C library only warns that it cannot.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)

include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fcf-protection VEXA_HAVE_CF_PROTECTION)
if(VEXA_HAVE_CF_PROTECTION)
  add_compile_options(-fcf-protection)
endif()

add_link_options(LINKER:-z,relro LINKER:-z,now)
