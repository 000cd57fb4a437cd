# The report command runs in the test process (it is a program of its own beside aurelix-cli).
target_link_libraries(cli_tests PRIVATE aurelix_cli_report)
