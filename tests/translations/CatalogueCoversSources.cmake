# Reads the sources into a copy of a Linguist catalogue, as its lupdate target would, and fails
# when any text of the sources has no finished translation there: a caption added to the code
# but never brought into the catalogue would otherwise show in English without any test noticing
# (lrelease leaves unfinished entries out).
#
# -DLUPDATE=<lupdate> -DCATALOGUE=<file.ts> -DSOURCE_DIRS=<dir|dir> -DINCLUDE=<source root>
# -DWORK=<folder>
get_filename_component(name "${CATALOGUE}" NAME)
set(copy "${WORK}/${name}")
string(REPLACE "|" ";" folders "${SOURCE_DIRS}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${CATALOGUE}" "${copy}")
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none -no-obsolete "-I${INCLUDE}" ${folders} -ts "${copy}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}): ${errors}")
endif()
file(READ "${copy}" text)
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
       unfinished "${text}")
list(LENGTH unfinished count)
if(count GREATER 0)
    string(REPLACE ";" "\n" list "${unfinished}")
    message(FATAL_ERROR "${name}: ${count} text(s) of the sources without a finished German "
                        "translation (run the catalogue's lupdate target and translate them):\n${list}")
endif()
message(STATUS "${name}: every text of the sources is translated")
