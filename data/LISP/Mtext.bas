Attribute VB_Name = "MTEXT"
' MTEXT -- the search and replace of the MText wizard (module MTEXT of the VBA project Mtext.dvb;
' see README.txt in this folder for how to build the project from this file).
'
' The wizard's scripts load Mtext.dvb and run MTEXT.SearchAndReplace, which reads two answers from
' the command line, each on its own script line:
'
'   OLD     the text to search for: blanks allowed, letter case counts
'   NEW     the text to put in its place: blanks allowed, may be empty
'
' and replaces every occurrence of the search text in the multi-line text (MTEXT) and the regular
' text (TEXT) of the drawing: in model space, on every layout and inside block definitions. Xrefs
' belong to other drawings and anonymous blocks (dimensions, tables, changed dynamic blocks) are
' made again from their owners, so those are left alone.
'
' Multi-line text keeps its formatting codes in its content ("\P" starts a new paragraph,
' "{\fArial;...}" changes the font). The search text is matched against that content: a text that
' runs across a change of format is not found, and a search for the letters of a code may change
' the code.
'
' A batch runs this over thousands of drawings without anybody watching, so the macro reads its two
' answers before anything else, asks for nothing more, skips an object it cannot change (one on a
' locked layer, say) and never stops the script with an error: a note on the command line is the
' only trace. It changes no system variables.
Option Explicit

Public Sub SearchAndReplace()
    Dim search As String
    Dim replacement As String
    Dim changed As Long
    Dim blk As AcadBlock
    Dim ent As AcadEntity

    On Error GoTo Failed
    ' Both answers first, whole lines each (True takes blanks as part of the answer).
    search = ThisDrawing.Utility.GetString(True, vbLf & "Search for: ")
    replacement = ThisDrawing.Utility.GetString(True, vbLf & "Replace with: ")
    If Len(search) = 0 Then
        ThisDrawing.Utility.Prompt vbLf & "MTEXT.SearchAndReplace: no search text given." & vbLf
        Exit Sub
    End If

    For Each blk In ThisDrawing.Blocks
        If Searched(blk) Then
            For Each ent In blk
                changed = changed + ReplaceIn(ent, search, replacement)
            Next ent
        End If
    Next blk
    ThisDrawing.Utility.Prompt vbLf & "MTEXT.SearchAndReplace: " & changed & " text(s) changed." & vbLf
    Exit Sub

Failed:
    ThisDrawing.Utility.Prompt vbLf & "MTEXT.SearchAndReplace: " & Err.Description & vbLf
End Sub

' Model space and the layouts, and the named blocks of this drawing.
Private Function Searched(ByVal blk As AcadBlock) As Boolean
    If blk.IsLayout Then
        Searched = True
    ElseIf blk.IsXRef Then
        Searched = False
    Else
        Searched = Left$(blk.Name, 1) <> "*"
    End If
End Function

' 1 when the entity is a text that took the replacement, else 0.
Private Function ReplaceIn(ByVal ent As AcadEntity, ByVal search As String, ByVal replacement As String) As Long
    Dim textEnt As Object
    Dim before As String
    Dim after As String

    ReplaceIn = 0
    On Error GoTo Skipped
    If TypeOf ent Is AcadMText Or TypeOf ent Is AcadText Then
        Set textEnt = ent
        before = textEnt.TextString
        ' Every occurrence, letter case counting.
        after = Replace(before, search, replacement, 1, -1, vbBinaryCompare)
        If after <> before Then
            textEnt.TextString = after
            ReplaceIn = 1
        End If
    End If
    Exit Function

Skipped:
    ReplaceIn = 0
End Function
