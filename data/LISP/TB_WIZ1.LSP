;;; TB_WIZ1.LSP -- the attribute changer of the title-block update wizard.
;;;
;;; The wizard's scripts load this file and call the command TB_WIZ1 once for every attribute
;;; they change. The command reads three answers, each on its own script line:
;;;
;;;   "TITLE"        the block name, in double quotes (a bare name is taken as well)
;;;   DRAWN          the attribute tag (letter case does not count)
;;;   J. Smith       the new value: blanks allowed, may be empty
;;;
;;; and gives that attribute the new value in every insertion of the block in model space and on
;;; every layout, on every layer: title blocks often sit on locked or frozen layers, so locked
;;; layers are unlocked for the change and locked again after it. A dynamic block whose properties
;;; were changed in the drawing counts as an insertion of the block it was made from. Blocks nested
;;; inside other blocks are left alone. The new value replaces what the attribute showed, a field
;;; included. Blanks around the block name and the tag are dropped: neither can end in one.
;;;
;;; A batch runs this over many drawings without anybody watching, so the command reads its three
;;; answers before it looks at the drawing and asks for nothing more. A missing block, insertion or
;;; attribute, and anything else that goes wrong, is written to the log, Brixondel-Wizards.log in
;;; the user's documents folder (time, drawing, routine, message), and the command ends as usual,
;;; so the script goes on with its next line. It runs no AutoCAD commands and changes no system
;;; variables.

(defun C:TB_WIZ1 (/ answers)
  (vl-load-com)
  ;; All three answers first, whole lines each (getstring with T takes blanks as part of the
  ;; answer), so that the script stays in step whatever the drawing holds.
  (setq answers (list (getstring T "\nBlock name: ")
                      (getstring T "\nAttribute tag: ")
                      (getstring T "\nNew value: ")
                )
  )
  (brx-run "TB_WIZ1" T 'tbwiz1-run answers)
)

;; The work of TB_WIZ1, on its three answers.
(defun tbwiz1-run (block tag value / carried)
  (setq block (tbwiz1-unquote (vl-string-trim " \t" block))
        tag   (strcase (vl-string-trim " \t" tag))
  )
  (cond
    ((= block "")
     (brx-log "TB_WIZ1" "no block name given")
    )
    ((= tag "")
     (brx-log "TB_WIZ1" (strcat "no attribute tag given for block " block))
    )
    ((not (tblsearch "BLOCK" block))
     (brx-log "TB_WIZ1" (strcat "block " block " is not in this drawing"))
    )
    (T
     ;; One number for each insertion of the block: how many of its attributes carry the tag.
     (setq carried (brx-walk "TB_WIZ1"
                             (brx-blocks nil)
                             T
                             (function (lambda (obj place) (tbwiz1-insertion obj block tag value)))
                   )
     )
     (cond
       ((not carried)
        (brx-log "TB_WIZ1" (strcat "no insertion of block " block))
       )
       ((= (apply '+ carried) 0)
        (brx-log "TB_WIZ1" (strcat "block " block " has no attribute " tag))
       )
       (T
        (princ (strcat "\nTB_WIZ1: " tag " of " block ": " (itoa (apply '+ carried))
                       " attribute(s) changed in " (itoa (length carried)) " insertion(s)."
               )
        )
       )
     )
    )
  )
)

;; The block name without the double quotes around it.
(defun tbwiz1-unquote (s / n)
  (setq n (strlen s))
  (if (and (>= n 2) (= (substr s 1 1) "\"") (= (substr s n 1) "\""))
    (substr s 2 (- n 2))
    s
  )
)

;; For an insertion of the block (by its effective name, so that a changed dynamic block counts):
;; gives every attribute that carries the tag the value and returns how many carry it. nil for any
;; other object.
(defun tbwiz1-insertion (obj block tag value / carried)
  (if (and (wcmatch (vla-get-ObjectName obj) "AcDbBlockReference,AcDbMInsertBlock")
           (= (strcase (vla-get-EffectiveName obj)) (strcase block))
      )
    (progn
      (setq carried 0)
      (if (= (vla-get-HasAttributes obj) :vlax-true)
        (foreach att (vlax-invoke obj 'GetAttributes)
          (if (= (strcase (vla-get-TagString att)) tag)
            (progn
              (vla-put-TextString att value)
              (setq carried (1+ carried))
            )
          )
        )
      )
      carried
    )
  )
)

;;; ---------------------------------------------------------------------------------------------
;;; Helpers shared by the files of this folder. Each file carries the ones it uses, in the same
;;; words in every file, so that any one file loads and works alone; loading two of them only
;;; defines the same functions again.

;; Runs (fn answer ...), the work of the command routine, so that nothing that goes wrong there
;; stops the script: an error is written to the log (brx-log) and the command ends as usual, so the
;; script goes on with its next line. With unlock true the locked layers are unlocked for the work
;; and locked again after it, whatever happened.
(defun brx-run (routine unlock fn answers / locked result)
  (if unlock
    (setq locked (vl-catch-all-apply 'brx-unlock-layers nil))
  )
  (if (vl-catch-all-error-p locked)
    (setq result locked
          locked nil
    )
    (setq result (vl-catch-all-apply fn answers))
  )
  (foreach layer locked
    (vl-catch-all-apply 'vla-put-Lock (list layer :vlax-true))
  )
  (if (vl-catch-all-error-p result)
    (brx-log routine (vl-catch-all-error-message result))
  )
  (princ)
)

;; Unlocks every locked layer of the drawing and returns those it unlocked.
(defun brx-unlock-layers (/ unlocked)
  (vlax-for layer (vla-get-Layers (brx-document))
    (if (and (= (vla-get-Lock layer) :vlax-true)
             (not (vl-catch-all-error-p
                    (vl-catch-all-apply 'vla-put-Lock (list layer :vlax-false))
                  )
             )
        )
      (setq unlocked (cons layer unlocked))
    )
  )
  unlocked
)

;; The block records a command looks through: model space and every layout, and with inside true
;; the block definitions too. Xrefs and what depends on them belong to other drawings, and anonymous
;; blocks (dimensions, hatches, tables, changed dynamic blocks) are made again from their owners,
;; so those are left alone.
(defun brx-blocks (inside / found)
  (vlax-for blk (vla-get-Blocks (brx-document))
    (if (or (= (vla-get-IsLayout blk) :vlax-true)
            (and inside
                 (= (vla-get-IsXRef blk) :vlax-false)
                 (not (wcmatch (vla-get-Name blk) "`**,*|*"))
            )
        )
      (setq found (cons blk found))
    )
  )
  (reverse found)
)

;; Calls (fn object place) for every object of the block records, where place says where the
;; object is ("Model", a layout's name, or "Block" and a block's name). Objects on frozen or
;; locked layers are passed over unless all-layers is true. An object that fails is logged with its
;; handle and the walk goes on with the next. Returns the results that are not nil, in walk order.
(defun brx-walk (routine blocks all-layers fn / closed place result results)
  (if (not all-layers)
    (setq closed (brx-closed-layers))
  )
  (foreach blk blocks
    (setq place (if (= (vla-get-IsLayout blk) :vlax-true)
                  (vla-get-Name (vla-get-Layout blk))
                  (strcat "Block " (vla-get-Name blk))
                )
    )
    (vlax-for obj blk
      (setq result (vl-catch-all-apply 'brx-visit (list fn obj place closed)))
      (cond
        ((vl-catch-all-error-p result)
         (brx-log routine
                  (strcat place ", object " (vla-get-Handle obj) ": "
                          (vl-catch-all-error-message result)
                  )
         )
        )
        (result
         (setq results (cons result results))
        )
      )
    )
  )
  (reverse results)
)

;; (fn obj place) unless obj is on one of the closed layers.
(defun brx-visit (fn obj place closed)
  (if (not (member (strcase (vla-get-Layer obj)) closed))
    (apply fn (list obj place))
  )
)

;; The names of the frozen and the locked layers, in capitals.
(defun brx-closed-layers (/ names)
  (vlax-for layer (vla-get-Layers (brx-document))
    (if (or (= (vla-get-Freeze layer) :vlax-true) (= (vla-get-Lock layer) :vlax-true))
      (setq names (cons (strcase (vla-get-Name layer)) names))
    )
  )
  names
)

;; Notes a problem on the command line and adds it to the log as one line: the time, the drawing,
;; the routine and the message, TAB-separated. A log that cannot be opened leaves the command line
;; note as the only trace.
(defun brx-log (routine message / out)
  (princ (strcat "\n" routine ": " message))
  (if (setq out (open (brx-log-file) "a"))
    (progn
      (write-line (strcat (brx-now) "\t" (brx-drawing) "\t" routine "\t" message) out)
      (close out)
    )
  )
  (princ)
)

;; The log of every command of this folder: Brixondel-Wizards.log in the user's documents folder.
(defun brx-log-file ()
  (strcat (brx-documents) "\\Brixondel-Wizards.log")
)

;; The user's documents folder (AutoCAD's MYDOCUMENTSPREFIX, else the user's profile folder),
;; without a separator at its end.
(defun brx-documents (/ folder)
  (setq folder (getvar "MYDOCUMENTSPREFIX"))
  (if (or (not folder) (= folder ""))
    (setq folder (getenv "USERPROFILE"))
  )
  (vl-string-right-trim "\\/" (if folder folder ""))
)

;; The drawing's full path.
(defun brx-drawing ()
  (strcat (getvar "DWGPREFIX") (getvar "DWGNAME"))
)

;; The time now, as 2024-05-01 10:22:03.
(defun brx-now ()
  (menucmd "M=$(edtime,$(getvar,date),YYYY-MO-DD HH:MM:SS)")
)

;; The drawing being worked on, for Visual LISP.
(defun brx-document ()
  (vla-get-ActiveDocument (vlax-get-acad-object))
)

;; Loading prints nothing.
(princ)
