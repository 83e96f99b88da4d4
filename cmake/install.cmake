# The program finds share/wishing-day and lib/wishing-day from bin/, so the prefix can be anywhere and can be moved.
install(TARGETS wishing-day DESTINATION bin)
install(DIRECTORY content ${GENERATED_DIR} DESTINATION share/wishing-day PATTERN *.so EXCLUDE)
# The modules are built for one architecture, and so belong apart from the content.
install(TARGETS movie_decoder http_client zip_reader LIBRARY DESTINATION lib/wishing-day)
install(FILES art/pictures/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME wishing-day.svg)
install(FILES cmake/wishing-day.desktop DESTINATION share/applications)
# So that software centres list the game, under the desktop entry's name.
install(FILES cmake/wishing-day.metainfo.xml DESTINATION share/metainfo)

# The typeface is copied into the game, and its licence asks to go along with it.
install(FILES /usr/share/doc/fonts-quicksand/copyright DESTINATION share/doc/wishing-day RENAME typeface-licence OPTIONAL)
# So is the sound font's, whose instruments play the tunes.
install(FILES art/sounds/SOUND_FONT_LICENCE.txt DESTINATION share/doc/wishing-day RENAME sound-font-licence)
