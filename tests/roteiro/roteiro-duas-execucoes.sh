#!/bin/sh
# Roda dois roteiros, um depois do outro, em duas execuções do programa sobre
# a mesma pasta de dados nova.
# uso: roteiro-duas-execucoes.sh TARVELISCO-ROTEIRO PRIMEIRO SEGUNDO
set -e
D=$(mktemp -d)
trap 'rm -rf "$D"' EXIT
"$1" --dados "$D" "$2"
"$1" --dados "$D" "$3"
