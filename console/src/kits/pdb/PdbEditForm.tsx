// The pluggable database edit form: the switchback type and the pluggable databases, whose
// choices are asked for (and which can be changed) only while the resource is in service here.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../core/i18n/Message';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../operations/kitform/types';
import { editPropertiesActions, editPropertiesSelector } from '../../operations/properties/editPropertiesSlice';
import { getDatabasePdbPdbPropertyChoices } from '../../operations/properties/editPropertiesThunks';
import { FieldRow, ShapeInput } from '../shape';
import { inService, pdbEditInputs, textList } from './pdbRules';

type ResourceRecord = { state?: string; switchback?: string; kit_properties?: Record<string, unknown> } | undefined;

export function PdbEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const solo = useAppSelector(isQVSOLO);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as ResourceRecord;
  const { choices, loading } = useAppSelector(editPropertiesSelector);
  const editable = inService(record?.state);

  useEffect(() => {
    const start = pdbEditInputs(record?.switchback, record?.kit_properties);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    if (inService(record?.state)) void dispatch(getDatabasePdbPdbPropertyChoices({ server, res: tag }));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);

  const offered = choices.loaded ? choices.pdb : undefined;
  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="Pdb_EnterProperties" /></Typography>
      {!solo && (
        <FieldRow labelKey="SwitchBackType" id="pdbEdit_switchback">
          <SwitchbackSelector showValues value={String(inputValues.switchback ?? '')} onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
        </FieldRow>
      )}
      <FieldRow labelKey="Pdb_PDB_Multi" tipKey="Pdb_Tips_PDB_Multi" id="pdbEdit_pdb">
        <ShapeInput
          field={{ name: 'pdb', kind: 'multi', label: 'Pdb_PDB_Multi', emptyKey: 'Pdb_NoPdbChoice' }}
          id="pdbEdit_pdb"
          value={textList(inputValues.pdb)}
          choices={editable ? offered : []}
          loading={loading > 0}
          disabled={!editable || (offered ?? []).length === 0}
          onChange={(pdb) => setInputValues({ ...inputValues, pdb: textList(pdb) })}
        />
      </FieldRow>
      {!editable && (
        <Alert id="pdbEditNotInService" severity="warning" sx={{ mt: 2 }}>
          <AlertTitle><Message id="Important" elementId="pdbEditImportant" /></AlertTitle>
          <Message id="Pdb_WarningCannotEditPdb" />
        </Alert>
      )}
    </>
  );
}
