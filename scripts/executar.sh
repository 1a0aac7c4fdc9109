#!/usr/bin/env bash
# Instala o que falta, compila e inicia o Tarvelisco na pasta de dados padrão.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar-dependencias.sh
bash scripts/compilar.sh
exec ./build/src/app/tarvelisco "$@"
