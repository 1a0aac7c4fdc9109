#!/usr/bin/env bash
# Configura e compila em build/ (tipo de compilação: $TIPO, padrão RelWithDebInfo).
# Com ccache presente as recompilações reaproveitam o que não mudou.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=()
command -v ccache >/dev/null 2>&1 && extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${TIPO:-RelWithDebInfo}" "${extra[@]}" "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
