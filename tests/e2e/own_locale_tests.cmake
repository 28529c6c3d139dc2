# Read by ctest after the discovered end-to-end tests (e2e_tests_TESTS): the
# tests that run the programs in a locale of their own. Windows keeps the
# user's regional settings (the decimal separator among them) per user, and
# Wine rewrites them whenever a program starts in another locale than the
# last one, so beside any other test's program one of these would read the
# other's settings. Where the programs under test are Windows ones
# (RATING_PLATFORM=win, set by the Windows stage) each of these runs alone;
# the others run as many at once as ctest is given jobs.
set(own_locale_tests
  "^CommandLine\\.RatesTheTableNamedWithoutKrvIni$"
  "^TableProperty\\."
  "^Tablerater/RealFiles\\."
  "^Tablerater\\.ReadsTheDecimalSeparatorOfTheUsersLocale$"
  "^LocaleEncoding\\.")
if("$ENV{RATING_PLATFORM}" STREQUAL "win")
  foreach(test IN LISTS e2e_tests_TESTS)
    foreach(pattern IN LISTS own_locale_tests)
      if(test MATCHES "${pattern}")
        set_tests_properties("${test}" PROPERTIES RUN_SERIAL ON)
      endif()
    endforeach()
  endforeach()
endif()
