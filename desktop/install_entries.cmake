# Run by `cmake --install` (see CMakeLists.txt beside it): writes the app's and
# the share program's desktop entries for the installed programs and installs
# them. The app is the handler of its share URL scheme, so that the share
# program's xdg-open of a share URL wakes it.
string(TOLOWER "${TRELLIQ_APP_ID}" APP_ID_LOWER)
set(APP_ID "${TRELLIQ_APP_ID}")
set(BIN_DIR "${CMAKE_INSTALL_PREFIX}/${TRELLIQ_BINDIR}")
configure_file("${TRELLIQ_ENTRY_SOURCES}/app.desktop.in" "${TRELLIQ_ENTRY_STAGE}/${APP_ID}.desktop" @ONLY)
configure_file("${TRELLIQ_ENTRY_SOURCES}/share.desktop.in" "${TRELLIQ_ENTRY_STAGE}/${APP_ID}.share.desktop" @ONLY)
file(INSTALL "${TRELLIQ_ENTRY_STAGE}/${APP_ID}.desktop" "${TRELLIQ_ENTRY_STAGE}/${APP_ID}.share.desktop"
    DESTINATION "${CMAKE_INSTALL_PREFIX}/${TRELLIQ_DATADIR}/applications")
