// Printing: the printer set-up (the window system's print dialog) and a
// printer drawing context bound to the chosen printer.
//
//     GuiPrinter printer;
//     GuiPrintJobDC dc(printer);
//     printer.setup();              // the print dialog
//     if (!dc.beginJob()) ...       // 0: no printer chosen, or no job
//     dc.beginPage(); ...draw...; dc.endPage();
//     dc.endJob();                  // the PDF goes to the printer or file
//
// The job is drawn into a PDF (one unit a third of a millimetre, A4) in a
// private temporary file; ending the job hands it to the chosen printer, or
// puts it in place of the chosen file ("Print to File"): written beside the
// target and renamed over it, so a failed job never destroys an older file.
#pragma once

#include "GuiDC.h"
#include "GuiModal.h"

#include <string>

class GuiPrinter {
public:
    GuiPrinter();
    GuiPrinter(const GuiPrinter&) = delete;
    GuiPrinter& operator=(const GuiPrinter&) = delete;
    ~GuiPrinter();

    // Runs the print dialog (one copy, no selection, no page ranges). 1 when
    // a printer or file was chosen, 0 when the dialog was cancelled.
    int setup();
    bool isSetUp() const { return setUp_; }

    // The page in thirds of a millimetre.
    int pageWidth() const { return target_.pageWidth; }
    int pageHeight() const { return target_.pageHeight; }

    // Where the job is drawn before it is delivered.
    const std::string& jobFile() const { return jobFile_; }
    // The chosen file of "Print to File" (empty for a printer).
    const std::string& outputFile() const { return target_.outputFile; }

    // Hands the finished job file to the printer or moves it to the chosen
    // file. False (with a warning record) when that failed.
    bool deliver();

private:
    std::string dir_;
    std::string jobFile_;
    GuiPrintTarget target_;
    bool setUp_ = false;
};

// A printer drawing context bound to a GuiPrinter.
class GuiPrintJobDC : public GuiPrinterDC {
public:
    explicit GuiPrintJobDC(GuiPrinter& printer);
    // A job still running is ended and delivered.
    ~GuiPrintJobDC() override;

    // 0 when no printer was chosen or the job file cannot be made.
    int beginJob() override;
    // Ends the job and delivers it; a job whose file could not be written
    // completely is not delivered (a warning record says so). Either failure
    // leaves jobSucceeded() false.
    void endJob() override;

private:
    GuiPrinter& printer_;
    bool running_ = false;
};
