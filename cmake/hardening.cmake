# The hardening flags Debian builds its packages with, for every target: a stack protector on functions with arrays
# or addresses of locals, the checked forms of the C library's string and memory functions where the sizes are known,
# and relocations resolved at start and then made read-only. Position-independent executables are the compiler's
# default on Debian.
add_compile_options(-fstack-protector-strong)
# The checked functions need optimisation, so Debug builds go without; the sanitizers check the same calls in their
# own way. The level is set afresh, as a compiler may define one of its own.
if(NOT QUILLMERE_SANITIZE AND NOT QUILLMERE_SANITIZE_THREAD AND NOT QUILLMERE_BUILD_FUZZ)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
if(WIN32)
  # A Windows program's counterparts: loaded at a random address, its data never run as code. The stack protector
  # and the checked functions take their code from libssp there.
  add_link_options(LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va -fstack-protector-strong)
else()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
