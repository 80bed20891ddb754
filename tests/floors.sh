#!/usr/bin/env bash
# The code's folders include only downwards, and the public header includes only itself:
#   include/quillmere  the public face, which every folder may include
#   platform           the work pool and the platform layer
#   outline            on platform
#   convert, html      on outline and platform, neither on the other
#   export             on convert, html, outline and platform
#   texts              the texts of the faces without Qt in the user's language: on platform
#   dialog             the dialog's commands and templates, shared by its faces: on texts, the public face and platform
#   cli                the command: on texts, the public face and platform
#   app                the Qt dialog: on dialog, texts, the public face and platform
#   win                the Win32 dialog: on dialog, texts, the public face and platform
# Then the public header is compiled on its own with only include/ to find headers in, and must pull in nothing of
# the project outside include/quillmere/. Above platform/, no code starts a thread (the work pool owns them) or
# includes a system header of its own (the platform layer wraps them), and below app/ no code includes Qt.
#   CXX  the compiler (default: g++)
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
check() { # folder, the folders it may include besides itself and the public face
  local folder=$1
  shift
  local allowed=" quillmere ${folder##*/} $* "
  local file line included
  while IFS=: read -r file line included; do
    included=${included#*\"}
    included=${included%%/*}
    if [[ $allowed != *" $included "* ]]; then
      echo "$file:$line: includes $included/, outside what $folder may include ($*)" >&2
      status=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "[a-z_]*/' "$folder" | sed 's/:#include /:/')
}
check include/quillmere
check platform
check outline platform
check convert outline platform
check html outline platform
check export convert html outline platform
check texts platform
check dialog texts platform
check cli texts platform
check app dialog texts platform
check win dialog texts platform

headers=$(echo '#include "quillmere/converter.h"' | "${CXX:-g++}" -std=c++20 -Iinclude -H -fsyntax-only -x c++ - 2>&1 |
  sed -n 's/^\.* //p' | grep -v '^/usr/' || true)
if [ -z "$headers" ]; then
  echo "quillmere/converter.h does not compile on its own" >&2
  status=1
fi
outside=$(printf '%s\n' "$headers" | grep -v '^include/quillmere/' || true)
if [ -n "$outside" ]; then
  echo "quillmere/converter.h pulls in headers outside include/quillmere/:" >&2
  printf '  %s\n' "$outside" >&2
  status=1
fi
above=(include outline convert html export texts dialog cli app)
threads=$(grep -rn --include='*.h' --include='*.cpp' 'std::thread\|std::jthread\|std::async\|std::future' "${above[@]}" ||
  true)
if [ -n "$threads" ]; then
  echo "threads outside the work pool:" >&2
  printf '%s\n' "$threads" >&2
  status=1
fi
system=$(grep -rnE --include='*.h' --include='*.cpp' \
  '^#include <(sys/[a-z_]+|unistd|fcntl|dirent|iconv|sched|poll|signal|csignal|pthread|windows)\.?h?>' "${above[@]}" ||
  true)
if [ -n "$system" ]; then
  echo "system headers above the platform layer:" >&2
  printf '%s\n' "$system" >&2
  status=1
fi
qt=$(grep -rnE --include='*.h' --include='*.cpp' '^#include <Q' include platform outline convert html export texts \
  dialog cli win || true)
if [ -n "$qt" ]; then
  echo "Qt outside app/:" >&2
  printf '%s\n' "$qt" >&2
  status=1
fi
exit $status
