;;; LIMITS_OUT.LSP -- the limits reporter of the report-limits wizard.
;;;
;;; The wizard's scripts load this file and call the command LIMITS_OUT, which reads one answer
;;; on its own script line:
;;;
;;;   C:\LIMITS_OUT.CSV   the report file (forward or backward slashes): blanks allowed
;;;
;;; and adds one line for the drawing to the end of that file, comma-separated for a spreadsheet:
;;;
;;;   "C:\Jobs\A-101.dwg","Model",0,0,420,297
;;;
;;; the drawing's full path, the space whose limits these are ("Model", or the name of the layout
;;; whose paper space is current when the drawing opens: AutoCAD keeps limits per space and
;;; reports those of the current one), then the lower left corner (LIMMIN) and the upper right corner (LIMMAX), x before y, in
;;; decimal drawing units. A report file that does not exist yet starts with a heading line. The
;;; file is appended to, never replaced, so that one report collects every drawing of a batch.
;;;
;;; A batch runs this over thousands of drawings without anybody watching, so the command must
;;; never stop the script or wait for input:
;;;   - it reads its one answer before it does anything else, and asks for nothing else;
;;;   - a report file that cannot be opened only prints a short note, and so does anything
;;;     unexpected (the local error handler below, which also closes the report); the script goes
;;;     on with its next line;
;;;   - it only reads system variables, so there are none to restore.
;;; Only standard AutoLISP functions are used.

;; A number as the report writes it: decimal, up to six places.
(defun limits-out-number (x)
  (rtos x 2 6)
)

;; A point's x and y, comma-separated.
(defun limits-out-point (p)
  (strcat (limits-out-number (car p)) "," (limits-out-number (cadr p)))
)

(defun C:LIMITS_OUT (/ *error* file report new space lo hi)
  ;; Local, so the caller's handler is back when the command ends. Whatever went wrong, a note is
  ;; the only trace; an open report is closed, the command ends quietly and the script goes on.
  (defun *error* (msg)
    (if report
      (close report)
    )
    (princ (strcat "\nLIMITS_OUT: " msg))
    (princ)
  )
  ;; The whole line (getstring with T takes blanks as part of the answer).
  (setq file (getstring T "\nReport file: "))
  (cond
    ((= file "")
     (princ "\nLIMITS_OUT: no report file given.")
    )
    (T
     ;; Whether the heading is due must be known before the file is opened (and so created).
     (setq new (not (findfile file)))
     (if (not (setq report (open file "a")))
       (princ (strcat "\nLIMITS_OUT: cannot write to " file "."))
       (progn
         (if new
           (write-line "Drawing,Space,Min X,Min Y,Max X,Max Y" report)
         )
         ;; A layout's own limits while its paper space is current; model space's otherwise (in
         ;; the model tab, or in a layout with a model space viewport active).
         (setq space (if (and (= (getvar "TILEMODE") 0) (= (getvar "CVPORT") 1))
                       (getvar "CTAB")
                       "Model"
                     )
               lo    (getvar "LIMMIN")
               hi    (getvar "LIMMAX")
         )
         (write-line (strcat "\"" (getvar "DWGPREFIX") (getvar "DWGNAME") "\",\"" space "\","
                             (limits-out-point lo) "," (limits-out-point hi)
                     )
                     report
         )
         (close report)
         (setq report nil)
         (princ (strcat "\nLIMITS_OUT: limits written to " file "."))
       )
     )
    )
  )
  (princ)
)

;; Loading prints nothing.
(princ)
