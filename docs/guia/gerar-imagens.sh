#!/usr/bin/env bash
# Refaz as imagens do guia: roda cada roteiro de docs/guia/roteiros sobre os
# mesmos dados (dados-fixos.txt), numa pasta de dados nova, e grava as fotos
# das telas (passo "foto") e as páginas impressas (linhas "# previa N ARQ.png")
# em docs/guia/imagens.
#
#   bash docs/guia/gerar-imagens.sh [--saida PASTA] [--executor ARQUIVO] [ROTEIRO...]
#
# Precisa do build/tarvelisco-roteiro já compilado (bash scripts/compilar.sh).
# Um roteiro com a linha "# versao-anterior" recebe antes, em
# $DADOS/VersaoAnterior/antigo, as tabelas Paradox da versão anterior que a
# suíte de testes grava (gerar_tabelas_antigas, compilado junto).
# Com Xvfb as janelas são desenhadas pelo X (plataforma xcb) numa tela de
# 1280x800; sem ele, pela plataforma offscreen do Qt. QT_QPA_PLATFORM já
# definido é respeitado (a suíte de testes usa offscreen).
set -euo pipefail

guia="$(cd "$(dirname "$0")" && pwd)"
raiz="$(cd "$guia/../.." && pwd)"
saida="$guia/imagens"
executor="$raiz/build/tarvelisco-roteiro"
roteiros=()
while [ $# -gt 0 ]; do
    case "$1" in
        --saida) saida="$2"; shift 2 ;;
        --executor) executor="$2"; shift 2 ;;
        -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) roteiros+=("$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"); shift ;;
    esac
done
[ ${#roteiros[@]} -gt 0 ] || roteiros=("$guia"/roteiros/*.txt)

if [ ! -x "$executor" ]; then
    echo "gerar-imagens: $executor não existe." >&2
    echo "Compile antes, na pasta do projeto: bash scripts/compilar.sh" >&2
    exit 1
fi

# Sem plataforma escolhida: um X de verdade (o do usuário ou um Xvfb só para
# esta execução); sem nenhum dos dois, offscreen.
if [ -z "${QT_QPA_PLATFORM:-}" ]; then
    if [ -n "${DISPLAY:-}" ]; then
        export QT_QPA_PLATFORM=xcb
    elif command -v xvfb-run >/dev/null 2>&1 && [ -z "${GUIA_DENTRO_DO_XVFB:-}" ]; then
        exec env GUIA_DENTRO_DO_XVFB=1 QT_QPA_PLATFORM=xcb \
            xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" --saida "$saida" --executor "$executor" "${roteiros[@]}"
    else
        echo "gerar-imagens: sem X nem xvfb-run; as telas saem pela plataforma offscreen." >&2
        export QT_QPA_PLATFORM=offscreen
    fi
fi

# Os roteiros não leem o registro de aliases da máquina nem mexem na pasta
# de dados do usuário.
export TARVELISCO_CONFIG="${TARVELISCO_CONFIG:-/nonexistent/tarvelisco-guia}"
export LC_ALL="${LC_ALL:-C.UTF-8}"

mkdir -p "$saida"
saida="$(cd "$saida" && pwd)"
linhasBase=$(wc -l < "$guia/dados-fixos.txt")

# A pasta de dados aparece nas telas (caminho dos relatórios): um caminho fixo
# deixa as imagens iguais de uma geração para outra. Uma geração por vez.
dados=/tmp/TarveliscoXP
exec 9> "$dados.guia-trava"
flock 9
if [ -e "$dados" ] && [ ! -e "$dados/.guia" ]; then
    echo "gerar-imagens: $dados existe e não foi criada por este script; apague-a ou mova-a." >&2
    exit 1
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp" "$dados"' EXIT

falhas=0
for r in "${roteiros[@]}"; do
    nome="$(basename "$r" .txt)"
    pasta="$tmp/$nome"
    mkdir -p "$pasta"
    rm -rf "$dados"
    mkdir -p "$dados"
    touch "$dados/.guia"
    cat "$guia/dados-fixos.txt" "$r" > "$pasta/roteiro.txt"
    if grep -qx '# versao-anterior' "$r"; then
        gerador="$(dirname "$executor")/tests/unit/importacao/gerar_tabelas_antigas"
        if [ ! -x "$gerador" ] || ! "$gerador" "$dados/VersaoAnterior" > "$pasta/log" 2>&1; then
            echo "FALHOU: $r: as tabelas da versão anterior não foram gravadas ($gerador)" >&2
            falhas=$((falhas + 1))
            continue
        fi
    fi
    # As fotos são gravadas com caminho relativo, na pasta de saída.
    if ! (cd "$saida" && "$executor" --dados "$dados" "$pasta/roteiro.txt" > "$pasta/log" 2>&1); then
        echo "FALHOU: $r" >&2
        # As linhas citadas são as do roteiro montado: desconta os dados fixos.
        awk -v montado="$pasta/roteiro.txt:" -v r="$r" -v base="$linhasBase" '
            index($0, montado) == 1 && substr($0, length(montado) + 1) ~ /^[0-9]+:/ {
                resto = substr($0, length(montado) + 1)
                n = resto + 0
                sub(/^[0-9]+/, "", resto)
                print r ":" (n - base) resto
                next
            }
            index($0, montado) == 1 { print r substr($0, length(montado)); next }
            { print }' "$pasta/log" >&2
        falhas=$((falhas + 1))
        continue
    fi
    # "# previa N ARQUIVO.png [ALTURA]": primeira página da N-ésima impressão
    # gráfica, só os ALTURA pixels de cima quando dado (o resto é papel em branco).
    while read -r _ _ n arquivo altura; do
        pdf="$dados/Previas/$(printf '%03d' "$n").pdf"
        if [ ! -f "$pdf" ]; then
            echo "FALHOU: $r: a impressão $n não foi gerada" >&2
            falhas=$((falhas + 1))
        elif ! command -v pdftoppm >/dev/null 2>&1; then
            echo "gerar-imagens: sem pdftoppm (poppler-utils), $arquivo não foi refeita." >&2
        else
            pdftoppm -f 1 -l 1 -r 96 ${altura:+-H "$altura"} -png -singlefile "$pdf" "$saida/${arquivo%.png}"
        fi
    done < <(grep -E '^# previa [0-9]+ [A-Za-z0-9_.-]+\.png( [0-9]+)?$' "$r" || true)
    echo "ok: $nome"
done

if [ "$falhas" -gt 0 ]; then
    echo "gerar-imagens: $falhas roteiro(s) falharam; as imagens deles podem estar incompletas." >&2
    exit 1
fi
echo "Imagens em $saida"
