/*
 * Draws each print job into a PDF in a temporary directory and passes it on when the job ends. The
 * print dialog's answer selects the route: a send function for a printer, or a copy and rename for
 * a file. The drawing context takes the job path when it is built, so it may be made before
 * setup() but needs the printer to outlive it. Ending the job closes the PDF, checks it and only
 * then delivers it.
 */
#include "GuiPrinter.h"

#include "BVErrZel.h"

#include <gio/gio.h>
#include <glib.h>
#include <glib/gstdio.h>

#include <cerrno>
#include <vector>

namespace {

const char* const kMethod = "GuiPrinter";

// Copies the job beside the target and renames it over the target.
bool placeFile(const std::string& from, const std::string& to, std::string* message)
{
    char* dir = g_path_get_dirname(to.c_str());
    char* base = g_path_get_basename(to.c_str());
    // The partial file sits in the target's own directory because a rename cannot cross file
    // systems. For "/a/b.pdf" it is "/a/.b.pdf.part-" and a random number.
    const std::string partial =
        std::string(dir) + G_DIR_SEPARATOR_S + "." + base + ".part-" + std::to_string(g_random_int());
    g_free(dir);
    g_free(base);

    GFile* source = g_file_new_for_path(from.c_str());
    GFile* temp = g_file_new_for_path(partial.c_str());
    GError* error = nullptr;
    bool ok = g_file_copy(source, temp, G_FILE_COPY_OVERWRITE, nullptr, nullptr, nullptr, &error);
    if (ok && g_rename(partial.c_str(), to.c_str()) != 0) {
        ok = false;
        if (message)
            *message = g_strerror(errno);
    }
    if (!ok) {
        if (error && message)
            *message = error->message;
        g_remove(partial.c_str());
    }
    if (error)
        g_error_free(error);
    g_object_unref(source);
    g_object_unref(temp);
    return ok;
}

} // namespace

GuiPrinter::GuiPrinter()
{
    // If the directory cannot be made, both paths stay empty and setup() then returns 0 whatever
    // the dialog answers.
    const std::string pattern = std::string(g_get_tmp_dir()) + G_DIR_SEPARATOR_S + "velomar-print-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (g_mkdtemp(buffer.data())) {
        dir_ = buffer.data();
        jobFile_ = dir_ + G_DIR_SEPARATOR_S + "job.pdf";
    }
}

GuiPrinter::~GuiPrinter()
{
    if (!jobFile_.empty())
        g_remove(jobFile_.c_str());
    // The job file has to go first, since rmdir removes only an empty directory.
    if (!dir_.empty())
        g_rmdir(dir_.c_str());
}

int GuiPrinter::setup()
{
    GuiModalRequest request;
    request.kind = GuiModalKind::printSetup;
    request.caption = "Print";
    request.buttons = GuiButtons::okCancel;
    const GuiModalAnswer answer = guiRunModal(request);
    setUp_ = answer.answer == GuiAnswer::ok && !jobFile_.empty() &&
             (answer.print.send || !answer.print.outputFile.empty());
    // Cancelling also drops an earlier choice, and the page size returns to the default 630 by
    // 891.
    target_ = setUp_ ? answer.print : GuiPrintTarget();
    return setUp_ ? 1 : 0;
}

bool GuiPrinter::deliver()
{
    if (!setUp_)
        return false;
    std::string message;
    bool ok;
    if (target_.send) {
        ok = target_.send(jobFile_);
        if (!ok)
            message = "the printer did not take the job";
    } else {
        ok = placeFile(jobFile_, target_.outputFile, &message);
    }
    if (!ok)
        bvWarning(kMethod, "Could not print to %s: %s",
                  target_.send ? "the printer" : target_.outputFile.c_str(), message.c_str());
    // The job file is removed after a failure too, so another attempt needs a newly drawn job.
    g_remove(jobFile_.c_str());
    return ok;
}

GuiPrintJobDC::GuiPrintJobDC(GuiPrinter& printer)
    : GuiPrinterDC(printer.jobFile().c_str()), printer_(printer)
{
}

GuiPrintJobDC::~GuiPrintJobDC()
{
    // Done here because the base destructor can no longer reach this class's endJob().
    if (running_)
        endJob();
}

int GuiPrintJobDC::beginJob()
{
    if (!printer_.isSetUp())
        return 0;
    running_ = GuiPrinterDC::beginJob() != 0;
    return running_ ? 1 : 0;
}

void GuiPrintJobDC::endJob()
{
    // The flag is cleared before delivery, so a second endJob() or the destructor does not deliver
    // again.
    const bool running = running_;
    running_ = false;
    // The base must finish the PDF before its success can be judged.
    GuiPrinterDC::endJob();
    if (!running)
        return;
    if (!jobSucceeded()) {
        bvWarning(kMethod, "Could not write the print job %s", printer_.jobFile().c_str());
        return;
    }
    if (!printer_.deliver())
        markJobFailed();
}
