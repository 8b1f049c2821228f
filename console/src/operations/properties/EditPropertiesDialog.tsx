// Edit resource properties: Select (server and resource), Edit (the kit's form) and Result (the
// kit's result view). Opened with server and tag (a resource cell, the properties page), with a
// tag only (a hierarchy row) or with neither (the operations menu).
import { CloseMark } from '../../core/shell/dialog/CloseMark';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import Grid from '@mui/material/Grid';
import LinearProgress from '@mui/material/LinearProgress';
import Typography from '@mui/material/Typography';
import { Suspense, useEffect, useMemo, useRef, useState } from 'react';
import { Message } from '../../core/i18n/Message';
import { clearError, errorSelector } from '../../core/notifications/notificationsSlice';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import {
  allStatusSelector, isQVSOLO, kitListSelector, loadingSelector, resourcePropertySelector,
} from '../../core/store/qv/qvSelectors';
import { fetchKitList, fetchResourceProperty } from '../../core/store/qv/qvThunks';
import { findKitDescriptorById } from '../../kits/registry';
import type { ArkId } from '../../core/store/qv/kitIdentity';
import { useAuthenticatedServers } from '../../views/server/useSelectedServer';
import { stepContentId } from '../actions/OperationDialog';
import { useResetAfterClose } from '../actions/useResetAfterClose';
import type { KitEditPropertiesComponents, PropertyValues } from '../kitform/types';
import { EditFormStep, GettingInitialValues } from './EditFormStep';
import { editEntry, equivalentTagOn, resourceTagsOf, type EditStep } from './editEntry';
import { editPropertiesActions, editPropertiesSelector, type EditedResource } from './editPropertiesSlice';
import { EditPropertiesStepper } from './EditPropertiesStepper';
import { EditSelectStep } from './EditSelectStep';
import { executeEdit } from './executeEdit';
import { recoveryKitName } from './kitName';

export interface EditPropertiesDialogProps {
  open: boolean;
  server?: string;
  resource?: string;
  onCancel: () => void;
  onReload: () => void;
}

const PREFIX = 'EditProperties';
const STEP_INDEX: Record<EditStep, number> = { SELECT: 0, EDIT: 1, RESULT: 2 };

/** On the single-server edition the switchback type alone is nothing to change. */
const onlySwitchback = (values: PropertyValues) => {
  const names = Object.keys(values);
  return names.length === 1 && names[0] === 'switchback';
};

export function EditPropertiesDialog({ open, server: presetServer, resource: presetTag, onCancel, onReload }: EditPropertiesDialogProps) {
  const dispatch = useAppDispatch();
  const allStatus = useAppSelector(allStatusSelector);
  const signedIn = useAuthenticatedServers();
  const solo = useAppSelector(isQVSOLO);
  const clusterLoading = useAppSelector(loadingSelector);
  const noErrors = useAppSelector((state) => errorSelector(state).length === 0);
  const kitLists = useAppSelector(kitListSelector);
  const edit = useAppSelector(editPropertiesSelector);
  const [step, setStep] = useState<EditStep>('SELECT');
  // The kit and type as Execute found them: the result stays readable even when the reload after
  // the updates cannot fetch the resource again.
  const [executed, setExecuted] = useState<{ kit: KitEditPropertiesComponents; resourceType?: string }>();
  const running = useRef(false);
  const { templateResource, inputValues, originalValues, inputConstraints, actionStatus } = edit.editPropertiesFormValue;
  const { server, tag } = templateResource;
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as
    { resource?: string; kit_properties?: { ark_id?: ArkId } } | undefined;
  const arkId = record?.kit_properties?.ark_id;
  const kit = useMemo(() => (arkId ? findKitDescriptorById(arkId).getKitEditPropertiesComponents() : undefined), [arkId]);
  const busy = clusterLoading || edit.loading > 0;
  const actions = editPropertiesActions;

  const chooseResource = (resource: EditedResource) => dispatch(actions.setEditPropertiesTemplateResource(resource));
  /** Select starts on the given server (or the first signed-in one) and tag (or that server's first). */
  const enterSelect = (from: EditedResource | undefined) => {
    const chosenServer = from?.server || signedIn[0] || '';
    const chosenTag = from?.tag || resourceTagsOf(allStatus, chosenServer)[0] || '';
    chooseResource({ server: chosenServer, tag: chosenTag });
    setStep('SELECT');
  };
  const fetchProperties = (resource: EditedResource) => void dispatch(fetchResourceProperty(resource));

  // Each opening: clear the errors, then start where the host's values lead.
  const wasOpen = useRef(false);
  useEffect(() => {
    if (!open) {
      wasOpen.current = false;
      return;
    }
    if (wasOpen.current) return;
    wasOpen.current = true;
    dispatch(clearError());
    const entry = editEntry(presetServer, presetTag, allStatus, signedIn);
    const fresh = Object.keys(inputValues).length === 0;
    if (entry.step === 'SELECT') {
      enterSelect(entry.resource ?? templateResource);
      return;
    }
    setStep(entry.step);
    if (entry.resource && fresh) {
      chooseResource(entry.resource);
      if (entry.fetch) fetchProperties(entry.resource);
    }
    // Only on opening.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  // Entering Edit: the server's kit list names the kit.
  useEffect(() => {
    if (open && step === 'EDIT' && server && !kitLists[server]) void dispatch(fetchKitList(server));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, step, server]);

  useResetAfterClose(open, () => {
    setStep('SELECT');
    setExecuted(undefined);
    dispatch(actions.clearAll());
  });

  const tags = resourceTagsOf(allStatus, server);
  const gettingValues = !edit.choices.loaded && busy && open;
  const executable = step === 'EDIT' && !busy && noErrors && kit !== undefined && record !== undefined
    && kit.validate(inputValues, originalValues, inputConstraints) && !(solo && onlySwitchback(inputValues));

  const next = () => {
    // Values typed for another resource must never be sent to this one.
    dispatch(actions.setEditPropertiesInputValues({}));
    dispatch(actions.setEditPropertiesOriginalValues({}));
    dispatch(actions.setEditPropertiesInputConstraints({}));
    setStep('EDIT');
    fetchProperties({ server, tag });
  };
  const back = () => {
    dispatch(clearError());
    dispatch(actions.clearEditPropertiesChoicesLoaded());
    enterSelect(templateResource);
  };
  const execute = async () => {
    if (!kit || running.current) return;
    running.current = true;
    setExecuted({ kit, resourceType: record?.resource });
    setStep('RESULT');
    const sent = await executeEdit(dispatch, kit, { server, tag, inputValues, originalValues });
    running.current = false;
    if (sent) onReload();
  };
  const editAnother = () => {
    dispatch(actions.clearAll());
    dispatch(clearError());
    setExecuted(undefined);
    enterSelect(undefined);
  };

  const button = (id: string, labelKey: string, onClick: () => void, disabled: boolean, primary = false) => (
    <Button id={`${PREFIX}_${id}`} variant={primary ? 'contained' : 'outlined'} disabled={disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${PREFIX}_${id}Label`} />
    </Button>
  );

  const buttons = step === 'RESULT' ? (
    <>
      {button('EditAnotherButton', 'EditAnotherResourceProperty', editAnother, busy)}
      <Box sx={{ flexGrow: 1 }} />
      {button('CloseButton', 'Close', onCancel, busy, true)}
    </>
  ) : (
    <>
      {button('BackButton', 'Back', back, busy || step === 'SELECT')}
      {button('NextButton', 'Next', next, busy || step !== 'SELECT' || !server || !tags.includes(tag), step === 'SELECT')}
      <Box sx={{ flexGrow: 1 }} />
      {button('CancelButton', 'Cancel', onCancel, busy)}
      {button('ExecuteButton', 'Execute', () => void execute(), !executable, step === 'EDIT')}
    </>
  );

  const content = (() => {
    switch (step) {
      case 'SELECT':
        return (
          <EditSelectStep
            servers={signedIn}
            server={server}
            tags={tags}
            tag={tag}
            onPickServer={(picked) => chooseResource({ server: picked, tag: equivalentTagOn(allStatus, templateResource, picked) })}
            onPickTag={(picked) => chooseResource({ server, tag: picked })}
          />
        );
      case 'EDIT':
        return (
          <EditFormStep
            server={server}
            tag={tag}
            kit={record ? kit : undefined}
            gettingValues={gettingValues}
            inputValues={inputValues}
            originalValues={originalValues}
            constraints={inputConstraints}
            setInputValues={(values) => dispatch(actions.setEditPropertiesInputValues(values))}
          />
        );
      default: {
        if (!executed) return <Typography id="noResourceError"><Message id="NoResourceError" /></Typography>;
        const Result = executed.kit.resultComponent;
        return (
          <Suspense fallback={<GettingInitialValues />}>
            <Result server={server} tag={tag} inputValues={inputValues} originalValues={originalValues} />
          </Suspense>
        );
      }
    }
  })();

  const summary = step === 'SELECT' ? undefined : {
    server, resource: tag, recovery_kit: recoveryKitName(kitLists[server]?.types, record?.resource ?? executed?.resourceType),
  };

  return (
    <DraggableDialog
      id="ResourceEditPropertiesDialog"
      open={open}
      onClose={() => undefined}
      closeButton={false}
      titleId={`${PREFIX}_DialogTitle`}
      fullWidth
      maxWidth="xl"
      title={
        <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between' }}>
          <Message id="EditProperties" elementId={`${PREFIX}_DialogTitleText`} />
          <CloseMark id={`${PREFIX}_DialogCloseButton`} onClick={onCancel} disabled={busy} size="small" />
        </Box>
      }
    >
      <Box sx={{ height: 4 }}>{busy && <LinearProgress id={`${PREFIX}_DialogBusy`} />}</Box>
      <DialogContent>
        <Grid container spacing={2} wrap="nowrap">
          <Grid size={3} sx={{ borderRight: 1, borderColor: 'divider', pr: 2 }}>
            <EditPropertiesStepper
              prefix={PREFIX}
              activeStep={STEP_INDEX[step]}
              resultMark={step === 'RESULT' && !busy ? actionStatus : undefined}
              summary={summary}
            />
          </Grid>
          <Grid size={9} sx={{ minWidth: 0 }}>
            <Box id={stepContentId(PREFIX, STEP_INDEX[step], step)}>{content}</Box>
          </Grid>
        </Grid>
      </DialogContent>
      <DialogActions>{buttons}</DialogActions>
    </DraggableDialog>
  );
}
