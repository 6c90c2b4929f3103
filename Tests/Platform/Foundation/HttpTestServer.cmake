# The HTTP(S) peers of the download tests (HttpTestServer.py), started once by the CTest fixture
# vorna_http_server before the tests that need them and stopped after the last.
set(VORNA_HTTP_TEST_STATE ${CMAKE_BINARY_DIR}/Tests/HttpServer)

# vorna_needs_http_server(test ...): the tests run with the servers, found through VORNA_HTTP_TEST_SERVER.
function(vorna_needs_http_server)
  foreach(_test IN LISTS ARGN)
    set_property(TEST ${_test} APPEND PROPERTY FIXTURES_REQUIRED vorna_http_server)
    set_property(TEST ${_test} APPEND PROPERTY ENVIRONMENT "VORNA_HTTP_TEST_SERVER=${VORNA_HTTP_TEST_STATE}")
  endforeach()
endfunction()
