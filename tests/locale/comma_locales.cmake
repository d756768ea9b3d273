# Decimal-comma locales compiled into the build tree once per test run (fixture
# "comma_locales"), and planetary_comma_locale_test() to run a command under one of them.
set(PLANETARY_LOCALE_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}")
set(PLANETARY_LOCPATH "${PROJECT_BINARY_DIR}/tests/locale/locpath")
set(PLANETARY_COMMA_LOCALES de_DE.UTF-8 cs_CZ.UTF-8)

add_test(NAME comma_locales_compile
         COMMAND "${PLANETARY_LOCALE_SCRIPTS}/compile_locales.sh" "${PLANETARY_LOCPATH}"
                 ${PLANETARY_COMMA_LOCALES})
set_tests_properties(comma_locales_compile PROPERTIES
  LABELS locale FIXTURES_SETUP comma_locales TIMEOUT 120)

# planetary_comma_locale_test(NAME LOCALE COMMAND [ARGUMENT...]): the command runs with LANG and
# LC_ALL set to LOCALE, after a check that the C library applies it with a decimal comma.
function(planetary_comma_locale_test name locale)
  add_test(NAME ${name} COMMAND "${PLANETARY_LOCALE_SCRIPTS}/in_comma_locale.sh" ${ARGN})
  set_tests_properties(${name} PROPERTIES
    LABELS locale FIXTURES_REQUIRED comma_locales TIMEOUT 300
    ENVIRONMENT "LOCPATH=${PLANETARY_LOCPATH};LANG=${locale};LC_ALL=${locale};QT_QPA_PLATFORM=${PLANETARY_OFFSCREEN}")
endfunction()
