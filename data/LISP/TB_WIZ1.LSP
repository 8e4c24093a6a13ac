;;; TB_WIZ1.LSP -- the attribute changer of the title-block wizard.
;;;
;;; The wizard's scripts load this file and call the command TB_WIZ1 once for every attribute
;;; they change. The command reads three answers, each on its own script line:
;;;
;;;   "TITLE"        the block name, in double quotes (a bare name is taken as well)
;;;   DRAWN          the attribute tag
;;;   J. Smith       the new value: blanks allowed, may be empty
;;;
;;; and gives that attribute the new value in every insertion of the block in the drawing, in
;;; model space and on every layout. Blocks nested inside other blocks are left alone.
;;;
;;; A batch runs this over thousands of drawings without anybody watching, so the command must
;;; never stop the script or wait for input:
;;;   - it reads exactly its three answers, whole lines each, before it looks at the drawing, and
;;;     asks for nothing else (no object picking, no prompt that asks again);
;;;   - a missing block, insertion or attribute only prints a short note, and so does anything
;;;     unexpected (the local error handler below); the script goes on with its next line;
;;;   - it changes no system variables, so there are none to restore.
;;; Only standard AutoLISP functions are used.

;; The block name without the double quotes around it.
(defun tbwiz1-unquote (s / n)
  (setq n (strlen s))
  (if (and (>= n 2) (= (substr s 1 1) "\"") (= (substr s n 1) "\""))
    (substr s 2 (- n 2))
    s
  )
)

;; The name as a selection filter that matches only itself: ssget reads names as wildcard
;; patterns, so every character with a meaning there gets a reverse quote in front.
(defun tbwiz1-literal (s / i c out)
  (setq i 1
        out ""
  )
  (while (<= i (strlen s))
    (setq c (substr s i 1))
    (if (member c '("#" "@" "." "*" "?" "~" "[" "]" "," "`"))
      (setq out (strcat out "`" c))
      (setq out (strcat out c))
    )
    (setq i (1+ i))
  )
  out
)

;; The name a block was defined under. A dynamic block whose properties were changed in the
;; drawing is inserted under an anonymous name ("*U12"); the block record of that anonymous
;; definition names the original one in its xdata "AcDbBlockRepBTag". Every step is checked, and
;; one that finds nothing leaves the name as it is.
(defun tbwiz1-effective-name (name / blk rec xd h orig)
  (if (and (wcmatch name "`*U*")
           (setq blk (tblobjname "BLOCK" name))
           (setq rec (cdr (assoc 330 (entget blk))))
           (setq xd (cdr (assoc -3 (entget rec '("AcDbBlockRepBTag")))))
           (setq h (cdr (assoc 1005 (cdr (assoc "AcDbBlockRepBTag" xd)))))
           (setq orig (handent h))
           (setq orig (cdr (assoc 2 (entget orig))))
      )
    orig
    name
  )
)

;; Gives the attributes of one insertion that carry the tag (in capitals) the new value. The
;; attributes follow their insertion up to its SEQEND. Returns (carried changed): how many carry
;; the tag, and how many of those took the value.
(defun tbwiz1-set-attribute (ins tag value / e ed att carried changed)
  (setq carried 0
        changed 0
        e (entnext ins)
  )
  (while (and e
              (setq ed (entget e))
              (= (cdr (assoc 0 ed)) "ATTRIB")
         )
    (setq att (cdr (assoc 2 ed)))
    (if (and (= (type att) 'STR) (= (strcase att) tag) (assoc 1 ed))
      (progn
        (setq carried (1+ carried))
        ;; entmod gives nil when the drawing refuses the change.
        (if (entmod (subst (cons 1 value) (assoc 1 ed) ed))
          (setq changed (1+ changed))
        )
      )
    )
    (setq e (entnext e))
  )
  ;; Redraws the insertion with its new texts.
  (if (> changed 0)
    (entupd ins)
  )
  (list carried changed)
)

(defun C:TB_WIZ1 (/ *error* block tag value ss i ins name result inserts carried changed)
  ;; Local, so the caller's handler is back when the command ends. Whatever went wrong, a note is
  ;; the only trace; the command ends quietly and the script goes on.
  (defun *error* (msg)
    (princ (strcat "\nTB_WIZ1: " msg))
    (princ)
  )
  ;; All three answers first, whole lines each (getstring with T takes blanks as part of the
  ;; answer), so that the script stays in step whatever the drawing holds.
  (setq block (tbwiz1-unquote (getstring T "\nBlock name: "))
        tag   (strcase (getstring T "\nAttribute tag: "))
        value (getstring T "\nNew value: ")
  )
  (cond
    ((= block "")
     (princ "\nTB_WIZ1: no block name given.")
    )
    ((= tag "")
     (princ (strcat "\nTB_WIZ1: no attribute tag given for block " block "."))
    )
    ((not (tblsearch "BLOCK" block))
     (princ (strcat "\nTB_WIZ1: block " block " is not in this drawing."))
    )
    ;; Every insertion with attributes in the drawing (model space and all layouts) named like
    ;; the block, and the anonymous ones that may be changed dynamic blocks.
    ((not (setq ss (ssget "_X"
                          (list '(0 . "INSERT")
                                '(66 . 1)
                                (cons 2 (strcat (tbwiz1-literal block) ",`*U*"))
                          )
                   )
          )
     )
     (princ (strcat "\nTB_WIZ1: no insertion of block " block " with attributes."))
    )
    (T
     (setq i 0
           inserts 0
           carried 0
           changed 0
     )
     (while (< i (sslength ss))
       (setq ins  (ssname ss i)
             name (cdr (assoc 2 (entget ins)))
       )
       (if (and (= (type name) 'STR)
                (= (strcase (tbwiz1-effective-name name)) (strcase block))
           )
         (progn
           (setq inserts (1+ inserts)
                 result  (tbwiz1-set-attribute ins tag value)
                 carried (+ carried (car result))
                 changed (+ changed (cadr result))
           )
         )
       )
       (setq i (1+ i))
     )
     (cond
       ((= inserts 0)
        (princ (strcat "\nTB_WIZ1: no insertion of block " block " with attributes."))
       )
       ((= carried 0)
        (princ (strcat "\nTB_WIZ1: block " block " has no attribute " tag "."))
       )
       (T
        (princ (strcat "\nTB_WIZ1: " tag " of " block ": " (itoa changed) " of " (itoa carried)
                       " attribute(s) changed."
               )
        )
       )
     )
    )
  )
  (princ)
)

;; Loading prints nothing.
(princ)
