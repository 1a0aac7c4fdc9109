#!/bin/sh
# Roda um roteiro com as tabelas num banco novo do cluster PostgreSQL do grupo.
# uso: roteiro-pg.sh TARVELISCO-CLUSTERPG PASTA-DO-CLUSTER TARVELISCO-ROTEIRO ROTEIRO
if ! C=$("$1" novo-banco "$2"); then
  # Sem servidor o teste é pulado; na CI (TARVELISCO_EXIGIR_PG=1) falha.
  if [ "${TARVELISCO_EXIGIR_PG:-0}" != "0" ]; then echo "PostgreSQL exigido e indisponível"; exit 1; fi
  echo "sem PostgreSQL: pulado"
  exit 77
fi
exec "$3" --banco "$C" "$4"
