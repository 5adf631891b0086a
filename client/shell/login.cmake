# The login screen and the options dialog.
