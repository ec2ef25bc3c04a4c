# The product's identity, each fact once: the summary, the version and the home page from
# project(), and these beside the application id. The desktop entries, the manual pages, the
# metainfo, Debian's changelog and copyright, the packages, the version resources and the window's
# credits are configured from them.
set(ZARVO_APP_ID io.github.zarvochess.ZarvoChess)
set(ZARVO_PRODUCT_NAME "Zarvo Chess alpha 01")
# The maker's name as it stands inside a sentence ("Zarvo Chess by the Zarvo Chess team").
set(ZARVO_MAKER "the Zarvo Chess team")
set(ZARVO_CONTACT team@zarvo-chess.example)
set(ZARVO_PROJECT_SENTENCE "Written for the Zarvo Chess desktop games project.")
# The release, as seconds since 1970: 22 December 2026, 12:00 UTC.
set(ZARVO_RELEASE_EPOCH 1797940800)

# The other forms of the facts above.
string(SUBSTRING "${ZARVO_MAKER}" 0 1 first)
string(SUBSTRING "${ZARVO_MAKER}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(ZARVO_MAKER_CAPITALISED "${first}${rest}")  # as it opens a sentence or stands alone
# string(TIMESTAMP) tells the time of SOURCE_DATE_EPOCH when it is set.
set(builder_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${ZARVO_RELEASE_EPOCH})
string(TIMESTAMP ZARVO_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP ZARVO_RELEASE_YEAR "%Y" UTC)
string(TIMESTAMP ZARVO_RELEASE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${builder_epoch}")

# The icon's sizes in the desktop's icon theme, and those of them compiled into the programs as the
# window icon, the sizes window systems show.
set(ZARVO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(ZARVO_WINDOW_ICON_SIZES 16 32 48)
