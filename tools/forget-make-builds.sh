#!/usr/bin/env bash
# A build folder configured before the presets chose Ninja is configured afresh: CMake refuses to
# change a folder's generator.
for dir in build build/asan build/tsan build/fuzz; do
  if grep -qsx 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
done
