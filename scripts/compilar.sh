#!/usr/bin/env bash
# Configura e compila em build/ (tipo de compilação: $TIPO, padrão RelWithDebInfo).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${TIPO:-RelWithDebInfo}" "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
