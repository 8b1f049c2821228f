// The base kit's edit form: the switchback type only (nothing to edit on the single-server
// edition). It starts from the resource's current switchback type.
import Grid from '@mui/material/Grid';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../core/i18n/Message';
import { errorSelector } from '../../core/notifications/notificationsSlice';
import { useAppSelector } from '../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../kitform/types';

export default function DefaultEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
  const solo = useAppSelector(isQVSOLO);
  const noErrors = useAppSelector((state) => errorSelector(state).length === 0);
  const current = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]?.switchback);

  useEffect(() => {
    if (solo || !noErrors || typeof current !== 'string' || current === '') return;
    setInputValues({ ...inputValues, switchback: current });
    // Once when the form is shown (and again once the errors are gone), not on every edit.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [solo, noErrors, current]);

  if (solo) return <Typography id="noEditableProperties"><Message id="NoEditableProperties" /></Typography>;
  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="EnterProperties" /></Typography>
      <Grid container spacing={2} alignItems="center">
        <Grid size={3}><Message id="SwitchBackType" elementId="editSwitchbackLabel" /></Grid>
        <Grid size={9}>
          <SwitchbackSelector
            showValues
            value={String(inputValues.switchback ?? '')}
            onChange={(switchback) => setInputValues({ ...inputValues, switchback })}
          />
        </Grid>
      </Grid>
    </>
  );
}
