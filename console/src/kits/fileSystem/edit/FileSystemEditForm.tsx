// The file system's edit form: the switchback type and the mount options, which may change only
// while the resource is out of service on the server being edited.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Grid from '@mui/material/Grid';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../../operations/kitform/types';
import { editPropertiesActions } from '../../../operations/properties/editPropertiesSlice';
import { mountOptionsEditable, printableAscii } from '../fileSystemRules';

interface ResourceRecord {
  state?: string;
  switchback?: string;
  kit_properties?: Record<string, unknown>;
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export default function FileSystemEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const solo = useAppSelector(isQVSOLO);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as ResourceRecord | undefined;
  const editable = mountOptionsEditable(record?.state);

  // Once per resource: its values become the original and the input values.
  useEffect(() => {
    const start = { switchback: text(record?.switchback), mount_options: text(record?.kit_properties?.mount_options) };
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);

  const options = text(inputValues.mount_options);
  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="FS_EnterProperties" /></Typography>
      <Grid container spacing={2} alignItems="center">
        {!solo && (
          <>
            <Grid size={3}><Message id="SwitchBackType" elementId="editSwitchbackLabel" /></Grid>
            <Grid size={9}>
              <SwitchbackSelector showValues value={text(inputValues.switchback)} onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
            </Grid>
          </>
        )}
        <Grid size={12}>
          <Typography><Message id="FS_EnterMountOptions" /></Typography>
          <Typography variant="body2" color="text.secondary"><Message id="FS_EnterMountOptionsExample" /></Typography>
        </Grid>
        <Grid size={3}><Message id="FS_MountOptions" elementId="fsMountOptionsLabel" /></Grid>
        <Grid size={9}>
          <TextField
            id="fsMountOptions"
            multiline
            fullWidth
            minRows={2}
            size="small"
            value={options}
            disabled={!editable}
            error={editable && options === ''}
            helperText={editable && options === '' ? msg('NotEntered') : undefined}
            slotProps={{ htmlInput: { 'aria-labelledby': 'fsMountOptionsLabel' } }}
            onChange={(event) => setInputValues({ ...inputValues, mount_options: printableAscii(event.target.value) })}
          />
        </Grid>
        {!editable && (
          <Grid size={12}>
            <Alert id="fsMountOptionsWarning" severity="warning">
              <AlertTitle><Message id="Important" elementId="fsMountOptionsWarningTitle" /></AlertTitle>
              <Message id="FS_WarningCannotEditMountOption" />
            </Alert>
          </Grid>
        )}
      </Grid>
    </>
  );
}
