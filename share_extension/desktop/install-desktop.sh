#!/usr/bin/env bash
# install-desktop.sh BIN_DIR [APPLICATIONS_DIR]: writes the app's and the share
# program's desktop entries for the app id in TRELLIQ_APP_ID and makes the app
# the handler of its share URL scheme, so that xdg-open of a share URL wakes it.
set -euo pipefail
bin_dir=$(cd "$1" && pwd)
target=${2:-${XDG_DATA_HOME:-$HOME/.local/share}/applications}
app_id=${TRELLIQ_APP_ID:-invalid.trelliq.Trelliq}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$target"
lower=$(printf '%s' "$app_id" | tr '[:upper:]' '[:lower:]')
for kind in app share; do
    name="$app_id.desktop"
    [[ $kind == share ]] && name="$app_id.share.desktop"
    sed -e "s|@BIN_DIR@|$bin_dir|g" -e "s|@APP_ID@|$app_id|g" -e "s|@APP_ID_LOWER@|$lower|g" \
        "$here/$kind.desktop.in" > "$target/$name"
    echo "wrote $target/$name"
done
if command -v update-desktop-database > /dev/null; then
    update-desktop-database "$target" || true
fi
if command -v xdg-mime > /dev/null; then
    xdg-mime default "$app_id.desktop" "x-scheme-handler/sharemedia-$lower" || true
fi
