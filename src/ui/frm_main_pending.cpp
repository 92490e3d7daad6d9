// Placeholders for the main window's parts that come with later work, so that everything
// links meanwhile. Their controls stay disabled, so none of these runs. Each function leaves
// this file in the commit that brings the real one.

#include "ui/frm_files.h"
#include "ui/frm_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
