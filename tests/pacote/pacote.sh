#!/bin/sh
# Monta o pacote Debian da compilação, extrai numa raiz temporária e confere
# arquivos, dependências, a entrada do menu e que o programa instalado inicia.
# uso: pacote.sh PASTA-DE-COMPILACAO
set -u
compilacao=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falha() { echo "FALHA: $*"; exit 1; }

(cd "$compilacao" && cpack -G DEB -B "$tmp/deb" > "$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; falha "cpack"; }
deb=$(ls "$tmp"/deb/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || falha "nenhum .deb gerado"
dpkg-deb -x "$deb" "$tmp/raiz" || falha "dpkg-deb -x"

for f in usr/bin/tarvelisco usr/bin/tarvelisco-alias usr/share/applications/tarvelisco.desktop \
         usr/share/icons/hicolor/scalable/apps/tarvelisco.svg; do
  [ -e "$tmp/raiz/$f" ] || falha "falta $f no pacote"
done
[ -x "$tmp/raiz/usr/bin/tarvelisco" ] || falha "tarvelisco sem permissão de execução"
# A migração da versão anterior vai junto e roda sem telas nem banco.
[ -x "$tmp/raiz/usr/bin/tarvelisco-migrar" ] || falha "falta usr/bin/tarvelisco-migrar no pacote"
"$tmp/raiz/usr/bin/tarvelisco-migrar" --help > /dev/null 2>&1 || falha "tarvelisco-migrar instalado não roda"

depende=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6sql6-sqlite libqt6sql6-psql libsqlite3-0 libssl3; do
  echo "$depende" | grep -q "$d" || falha "Depends sem $d: $depende"
done

grep -q '^Categories=.*Office' "$tmp/raiz/usr/share/applications/tarvelisco.desktop" || falha "entrada fora de Office"
grep -q '^Exec=tarvelisco' "$tmp/raiz/usr/share/applications/tarvelisco.desktop" || falha "Exec errado"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$tmp/raiz/usr/share/applications/tarvelisco.desktop" || falha "desktop-file-validate"
fi

# O programa instalado sobe numa pasta de dados nova até o login: o banco é
# criado e o processo segue vivo esperando o usuário (timeout encerra com 124).
mkdir -p "$tmp/home" "$tmp/config"
HOME="$tmp/home" TARVELISCO_CONFIG="$tmp/config" QT_QPA_PLATFORM=offscreen \
  timeout 8 "$tmp/raiz/usr/bin/tarvelisco" > "$tmp/programa.log" 2>&1
rc=$?
[ $rc -eq 124 ] || { cat "$tmp/programa.log"; falha "o programa instalado saiu com $rc antes do login"; }
[ -s "$tmp/home/TarveliscoXP/tarvelisco.sqlite3" ] || falha "o programa instalado não criou o banco"
echo "pacote $(basename "$deb") conferido"
