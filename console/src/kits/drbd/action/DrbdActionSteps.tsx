// The contents of the DRBD action dialog's steps: the target servers or restore level, the
// confirmation, and the result with the streamed output.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Checkbox from '@mui/material/Checkbox';
import FormControl from '@mui/material/FormControl';
import FormHelperText from '@mui/material/FormHelperText';
import InputLabel from '@mui/material/InputLabel';
import ListItemText from '@mui/material/ListItemText';
import MenuItem from '@mui/material/MenuItem';
import OutlinedInput from '@mui/material/OutlinedInput';
import Select from '@mui/material/Select';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { ProgressBox } from '../../../operations/actions/ProgressBox';
import { hasTargets, type DrbdAction } from '../drbdRules';
import { drbdActionActions, drbdActionSelector, type DrbdActionForm } from './drbdActionStore';

/** The server named in confirm and result texts: the targets for pause and resume, else the server. */
export function serverText(form: DrbdActionForm): string {
  return form.type && hasTargets(form.type) ? form.targetList.join(', ') : form.server;
}

function TargetSelect({ action }: { action: DrbdAction }) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const { formValue, choices, loading } = useAppSelector(drbdActionSelector);
  const labelId = 'drbdTargetServerLabel';
  if (!loading && choices.targetList.length === 0) {
    return (
      <Alert id="drbdNoTargetServer" severity="info">
        <Message id={`Drbd${action}NoTargetServer`} values={{ tag: formValue.tag }} />
      </Alert>
    );
  }
  return (
    <FormControl fullWidth size="small" sx={{ mt: 1 }} disabled={loading}>
      <InputLabel id={labelId}>{msg(`Drbd${action}TargetServer`)}</InputLabel>
      <Select
        id="drbdTargetServer"
        labelId={labelId}
        multiple
        value={formValue.targetList}
        input={<OutlinedInput label={msg(`Drbd${action}TargetServer`)} />}
        renderValue={(selected) => selected.join(', ')}
        onChange={(event) => {
          const value = event.target.value;
          dispatch(drbdActionActions.setFormValue({ targetList: typeof value === 'string' ? value.split(',') : value }));
        }}
      >
        {choices.targetList.map((choice) => (
          <MenuItem key={choice} value={choice} className="drbdTargetChoice">
            <Checkbox checked={formValue.targetList.includes(choice)} inputProps={{ 'aria-label': choice }} />
            <ListItemText primary={choice} />
          </MenuItem>
        ))}
      </Select>
      <FormHelperText id="drbdTargetServerTip">{msg(`DrbdTips${action}TargetServer`)}</FormHelperText>
    </FormControl>
  );
}

function RestoreLevel() {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const { formValue, loading } = useAppSelector(drbdActionSelector);
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mt: 1 }}>
      <Typography id="drbdRestoreLevelLabel" sx={{ fontWeight: 'bold' }}>{msg('DrbdRestoreLevel')}</Typography>
      <ToggleButtonGroup
        id="drbdRestoreLevel"
        aria-labelledby="drbdRestoreLevelLabel"
        exclusive
        size="small"
        value={formValue.restoreLevel}
        disabled={loading}
        onChange={(_event, value: DrbdActionForm['restoreLevel'] | null) => {
          if (value) dispatch(drbdActionActions.setFormValue({ restoreLevel: value }));
        }}
      >
        <ToggleButton value="resource" id="drbdRestoreLevelResource">{msg('DrbdRestoreLevelResource')}</ToggleButton>
        <ToggleButton value="hierarchy" id="drbdRestoreLevelHierarchy">{msg('DrbdRestoreLevelHierarchy')}</ToggleButton>
      </ToggleButtonGroup>
    </Box>
  );
}

export function SelectStep({ action }: { action: DrbdAction }) {
  return (
    <Box>
      <Typography><Message id={`Drbd${action}Select`} /></Typography>
      {action === 'ForceResourcePrimary' ? <RestoreLevel /> : <TargetSelect action={action} />}
    </Box>
  );
}

export function ConfirmStep({ action }: { action: DrbdAction }) {
  const msg = useMessageText();
  const { formValue } = useAppSelector(drbdActionSelector);
  const server = serverText(formValue);
  return (
    <Box>
      <Typography id="drbdActionConfirm" sx={{ mb: 1 }}>
        <Message id={`Drbd${action}Confirm`} values={{ tag: formValue.tag, server }} />
      </Typography>
      {action === 'ForceResourcePrimary' && (
        <Typography id="drbdConfirmRestoreLevel">
          {`${msg('DrbdRestoreLevel')}: ${msg(formValue.restoreLevel === 'hierarchy' ? 'DrbdRestoreLevelHierarchy' : 'DrbdRestoreLevelResource')}`}
        </Typography>
      )}
      {action === 'ResumeReplication' && (
        <Alert id="drbdResumeWarning" severity="warning">
          <AlertTitle>{msg('Warning')}</AlertTitle>
          <Message id="DrbdResumeReplicationConfirmWarning" values={{ server }} />
        </Alert>
      )}
    </Box>
  );
}

export function ResultStep({ action, running }: { action: DrbdAction; running: boolean }) {
  const { formValue, actionStatus } = useAppSelector(drbdActionSelector);
  const values = { tag: formValue.tag, server: serverText(formValue) };
  return (
    <Box>
      {running || actionStatus === 'INPROGRESS' ? (
        <Typography id="drbdActionInProgress" sx={{ mb: 1 }}><Message id={`Drbd${action}ResultInProgress`} values={values} /></Typography>
      ) : actionStatus === 'SUCCESS' ? (
        <Alert id="drbdActionSuccess" severity="success" sx={{ mb: 1 }}><Message id={`Drbd${action}ResultSuccess`} values={values} /></Alert>
      ) : (
        <Alert id="drbdActionFailed" severity="error" sx={{ mb: 1 }}><Message id={`Drbd${action}ResultFailed`} values={values} /></Alert>
      )}
      <ProgressBox selector={(state) => drbdActionSelector(state).progressEvent} />
    </Box>
  );
}
